#pragma once

#include "network/messages/message_channels.h"

/// The sample game's messages, for the targets that read what a game server sends.
namespace Fuzz {

/// Declares the message types and maps their ids, once in a process.
void DeclareGameMessages();

/// The ids that a game takes as objects, as its scripts would list them; the other ids come as bytes.
void WhiteListGameObjects(Torvik::Network::Thrift::ThriftReceiver& receiver);

}  // namespace Fuzz
