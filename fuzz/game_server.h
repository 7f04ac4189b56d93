#pragma once

#include <chrono>
#include <functional>

#include "network/messages/message_channels.h"
#include "network/session/session.h"

/// What the targets that play a game server share: the sample game's messages, and the frames that drive a session.
namespace Fuzz {

/// Declares the network's types, the message types and their ids, once in a process.
void DeclareGameMessages();

/// The ids that a game takes as objects, as its scripts would list them; the other ids come as bytes.
void WhiteListGameObjects(Torvik::Network::Thrift::ThriftReceiver& receiver);

/// Runs frames, as the game does, until `condition` holds; false once `patience` has passed.
bool TickUntil(const std::function<bool()>& condition, Torvik::Network::Session& session,
               std::chrono::steady_clock::duration patience);

}  // namespace Fuzz
