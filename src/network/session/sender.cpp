#include "network/session/sender.h"

#include "base/log.h"
#include "network/session/exceptions.h"
#include "network/session/session.h"

namespace Torvik::Network {
namespace {

void WriteReserved(Buffer::IBufferWriteOperator& writer, int count) {
    writer.WriteBlank(count);
    writer.SeekDelta(count);
}

}  // namespace

void Sender::WriteAndSend(std::int32_t id) {
    if (!m_session || !m_session->IsConnected()) {
        Base::LogError("[NET] Send msg during disconnect");
        return;
    }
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
    if (room < Session::kHeaderLength) {
        throw Buffer::BufferOutOfRangeException();
    }

    writer.SetArea(start, room);
    writer.Write(id);
    if (m_customDataProcessor) {
        writer.SetArea(start + Session::MSG_ID_LENGTH, Session::MSG_BODYLENGTH_LENGTH - Session::MSG_ID_LENGTH);
        m_customDataProcessor(writer);
    } else {
        WriteReserved(writer, 3);
        writer.Write(Session::GetLastMsgReceiveID());
        WriteReserved(writer, 2);
    }

    writer.SetArea(start + Session::kHeaderLength, room - Session::kHeaderLength);
    const std::int32_t bodyLength = OnWriteBody(writer);
    if (bodyLength < 0 || bodyLength > room - Session::kHeaderLength) {
        throw InvalidBodyException();
    }

    writer.SetArea(start, room);
    writer.SeekDelta(Session::MSG_BODYLENGTH_LENGTH);
    writer.Write(bodyLength);
    return Session::kHeaderLength + bodyLength;
}

}  // namespace Torvik::Network
