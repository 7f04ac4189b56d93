#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "network/buffer/buffer.h"
#include "network/session/frame_header.h"

namespace Torvik::Network {

class Session;

/// Writes frames straight into a session's send ring. Main thread only.
class Sender : public Base::Object {
public:
    using HeaderWriter = FrameHeader::CustomWriter;

    /// `writer` fills bytes 4 to 9 of every header from now on. Those that it leaves alone are not cleared.
    void ProcessCustomData(HeaderWriter writer) { m_customDataProcessor = std::move(writer); }

protected:
    /// Logs an error and drops the frame unless the session is connected. Any other failure, such as a frame that does
    /// not fit in the ring, disconnects the session and is thrown.
    void WriteAndSend(std::int32_t id);

    /// Gives the length of what it wrote.
    virtual int OnWriteBody(Buffer::IBufferWriteOperator& writer) = 0;

private:
    friend Session;

    /// Null when the session goes, which a script's sender may outlive.
    void Init(Session* session) { m_session = session; }
    /// Gives the frame's length.
    int WriteFrame(std::int32_t id);

    Session* m_session = nullptr;
    HeaderWriter m_customDataProcessor;
};

/// A sender whose message is made of these values.
template <class... Values>
class TypedSender : public Sender {
public:
    virtual void Send(Values... values) = 0;
};

}  // namespace Torvik::Network
