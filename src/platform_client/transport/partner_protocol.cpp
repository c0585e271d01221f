#include "platform_client/transport/partner_protocol.h"

namespace vestiq {
namespace {

constexpr int32_t kLongestString = 64 << 10;
constexpr int32_t kLargestContainer = 1024;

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
    name = lastCall;
    return length;
}

}  // namespace vestiq
