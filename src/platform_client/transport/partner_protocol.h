#pragma once

#include <thrift/protocol/TBinaryProtocol.h>

namespace vestiq {

// The binary protocol as the back end expects it: calls are numbered from 1 and written with the strict header, while
// a reply may have either header and any name. Strings and containers in a reply are bounded.
class PartnerProtocol : public apache::thrift::protocol::TBinaryProtocol {
public:
    using MessageType = apache::thrift::protocol::TMessageType;
    using Type = apache::thrift::protocol::TType;

    explicit PartnerProtocol(std::shared_ptr<apache::thrift::transport::TTransport> transport);

    uint32_t writeMessageBegin_virt(const std::string& name, MessageType type, int32_t sequenceId) override;
    uint32_t readMessageBegin_virt(std::string& name, MessageType& type, int32_t& sequenceId) override;

    // The library would store whatever byte it finds as a type. These refuse one that names none.
    uint32_t readFieldBegin_virt(std::string& name, Type& type, int16_t& id) override;
    uint32_t readMapBegin_virt(Type& keyType, Type& valueType, uint32_t& size) override;
    uint32_t readListBegin_virt(Type& type, uint32_t& size) override;
    uint32_t readSetBegin_virt(Type& type, uint32_t& size) override { return readListBegin_virt(type, size); }
    uint32_t skip_virt(Type type) override { return apache::thrift::protocol::skip<TProtocol>(*this, type); }

private:
    uint32_t ReadType(Type& type);

    int32_t lastSequenceId = 0;
    std::string lastCall;
};

}  // namespace vestiq
