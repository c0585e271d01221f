#pragma once

#include <thrift/protocol/TBinaryProtocol.h>

namespace vestiq {

// The binary protocol as the back end expects it: calls are numbered from 1 and written with the strict header, while
// a reply may have either header and any name. Strings and containers in a reply are bounded.
class PartnerProtocol : public apache::thrift::protocol::TBinaryProtocol {
public:
    using MessageType = apache::thrift::protocol::TMessageType;

    explicit PartnerProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport);

    uint32_t writeMessageBegin_virt(const std::string& name, MessageType type, int32_t sequenceId) override;
    uint32_t readMessageBegin_virt(std::string& name, MessageType& type, int32_t& sequenceId) override;

private:
    int32_t lastSequenceId = 0;
    std::string lastCall;
};

}  // namespace vestiq
