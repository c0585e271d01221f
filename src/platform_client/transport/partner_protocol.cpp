/*
 * Frames calls and replies for the generated client, and checks the type bytes and container
 * counts of a reply before the client acts on them. Writing a call stores its name and takes the
 * next sequence number. Reading the reply hands that stored name back, so a call must be finished
 * before the next is written. List, set and map headers all end in the same count check, and a
 * refusal surfaces as a TProtocolException.
 */
#include "platform_client/transport/partner_protocol.h"

#include <bit>

namespace vestiq {
namespace {

namespace protocol = apache::thrift::protocol;

constexpr int32_t kLongestString = 64 << 10;
constexpr int32_t kLargestContainer = 1024;

[[noreturn]] void Refuse(const char* why) {
    throw protocol::TProtocolException(protocol::TProtocolException::INVALID_DATA, why);
}

}  // namespace

PartnerProtocol::PartnerProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport)
    : TBinaryProtocolT(std::move(transport), kLongestString, kLargestContainer, /*strict_read=*/false,
                       /*strict_write=*/true) {}

uint32_t PartnerProtocol::writeMessageBegin_virt(const std::string& name, MessageType type, int32_t /*sequenceId*/) {
    lastCall = name;
    return writeMessageBegin(name, type, ++lastSequenceId);
}

uint32_t PartnerProtocol::readMessageBegin_virt(std::string& name, MessageType& type, int32_t& sequenceId) {
    uint32_t length = readMessageBegin(name, type, sequenceId);
    // Seen as unsigned, a negative kind becomes huge, so one comparison also catches it: -1 turns
    // into 4294967295.
    if (std::bit_cast<uint32_t>(type) > protocol::T_ONEWAY) Refuse("an unknown kind of message");
    // The generated client compares this name with that of its call, and would reject a reply that
    // differs.
    name = lastCall;
    return length;
}

uint32_t PartnerProtocol::readFieldBegin_virt(std::string& /*name*/, Type& type, int16_t& id) {
    id = 0;
    uint32_t length = ReadType(type);
    // The stop byte that ends a struct has no id after it, so reading one would eat into what
    // follows.
    return type == protocol::T_STOP ? length : length + readI16(id);
}

uint32_t PartnerProtocol::readMapBegin_virt(Type& keyType, Type& valueType, uint32_t& size) {
    uint32_t length = ReadType(keyType);
    return length + readListBegin_virt(valueType, size);
}

uint32_t PartnerProtocol::readListBegin_virt(Type& type, uint32_t& size) {
    int32_t count = 0;
    uint32_t length = ReadType(type);
    length += readI32(count);
    // Checked while still signed, as a count of -1 would turn into 4294967295 entries. 1024 passes
    // and 1025 throws.
    if (count < 0 || count > kLargestContainer)
        throw protocol::TProtocolException(protocol::TProtocolException::SIZE_LIMIT);
    size = static_cast<uint32_t>(count);
    return length;
}

uint32_t PartnerProtocol::ReadType(Type& type) {
    int8_t byte = 0;
    uint32_t length = readByte(byte);
    if (byte < protocol::T_STOP || byte > protocol::T_LIST) Refuse("an unknown type");
    type = static_cast<Type>(byte);
    return length;
}

}  // namespace vestiq
