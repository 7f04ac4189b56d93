/*
 * Builds each frame in place in the session's send ring: the subclass writes the body behind a
 * gap, and the header then fills the gap. Only after that does the ring's count of written bytes
 * grow and the transport hear of the frame. A standard exception on the way disconnects a session
 * that is still connected, and reaches the caller.
 */
#include "network/session/sender.h"

#include "base/log.h"
#include "network/session/exceptions.h"
#include "network/session/session.h"

namespace Torvik::Network {

void Sender::WriteAndSend(std::int32_t id) {
    if (!m_session || !m_session->IsConnected()) {
        Base::LogError("[NET] Send msg during disconnect");
        return;
    }
    // Holds the session to the end of the call, since the body's writer or the transport may drop
    // its last other owner.
    const std::shared_ptr<Session> session = Base::Share(m_session);
    try {
        const int length = WriteFrame(id);
        session->m_sendBuffer->IncreaseWritten(length);
        session->Send(length);
    } catch (const std::exception&) {
        if (session->IsConnected()) {
            Base::Guarded([&] { session->Disconnect(); });
        }
        throw;
    }
}

int Sender::WriteFrame(std::int32_t id) {
    const SendBuffer& ring = *m_session->m_sendBuffer;
    Buffer::IBufferWriteOperator& writer = ring.BufferWriteOperator();
    const int start = ring.UnwrittenPosition();
    const int room = ring.UnwrittenCount();
    // Room for exactly a header passes, which leaves an empty body possible.
    if (room < FrameHeader::kLength) {
        throw Buffer::BufferOutOfRangeException();
    }

    // The body first, since the header holds its length. Nothing is sent before the ring commits the whole frame.
    writer.SetArea(start + FrameHeader::kLength, room - FrameHeader::kLength);
    const std::int32_t bodyLength = OnWriteBody(writer);
    if (bodyLength < 0 || bodyLength > room - FrameHeader::kLength) {
        throw InvalidBodyException();
    }
    const FrameHeader header{.id = id, .lastReceiveId = Session::GetLastMsgReceiveID(), .bodyLength = bodyLength};
    header.Write(writer, start, m_customDataProcessor);
    return FrameHeader::kLength + bodyLength;
}

}  // namespace Torvik::Network
