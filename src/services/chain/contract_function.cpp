/*
 * Finds one function in a JSON ABI, then packs its arguments into call data and unpacks what the
 * call returns. Call data is a four-byte selector followed by one word for each argument. A result
 * starts with one word for each output, which holds the value or points to where it lies further
 * on. Each read of the result is checked against its size, as offsets and lengths come from the
 * result itself.
 */
#include "services/chain/contract_function.h"

#include <nlohmann/json.hpp>

namespace vestiq {
namespace {

using nlohmann::ordered_json;

std::string_view Slice(std::string_view bytes, size_t offset, size_t length) {
    // The length is compared with what remains, because offset + length could wrap round and pass.
    if (offset > bytes.size() || length > bytes.size() - offset) throw AbiError("the result is too short");
    return bytes.substr(offset, length);
}

std::string_view WordAt(std::string_view bytes, size_t offset) { return Slice(bytes, offset, kAbiWordSize); }

// An offset or a length, which cannot be larger than the result that holds it.
size_t SizeAt(std::string_view bytes, size_t offset) {
    // Reading the word as uint32 throws AbiError for a huge value before stoul can meet one out of
    // its range.
    size_t size = std::stoul(DecodeAbiWord("uint32", WordAt(bytes, offset)));
    if (size > bytes.size()) throw AbiError("the result is too short");
    return size;
}

ordered_json DecodeArray(std::string_view elementType, std::string_view words) {
    auto elements = ordered_json::array();
    for (size_t offset = 0; offset < words.size(); offset += kAbiWordSize)
        elements.push_back(DecodeAbiWord(elementType, WordAt(words, offset)));
    return elements;
}

// The word at `head` is the value itself or, for a string or an array, the offset of its length and content.
ordered_json DecodeValue(std::string_view type, std::string_view bytes, size_t head) {
    if (type != "string" && !type.ends_with("[]")) return DecodeAbiWord(type, WordAt(bytes, head));
    // For a lone string the word at 0 holds 32, the word at 32 holds the length, and the content
    // starts at 64.
    size_t start = SizeAt(bytes, head);
    size_t length = SizeAt(bytes, start);
    if (type == "string") return Slice(bytes, start + kAbiWordSize, length);
    return DecodeArray(type.substr(0, type.size() - 2), Slice(bytes, start + kAbiWordSize, length * kAbiWordSize));
}

std::string AsText(const ordered_json& value) {
    // A contract may return a string that is not valid UTF-8. Plain dump would throw on it, so the
    // bad bytes are replaced.
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace

// The try covers the whole constructor, so a missing or mistyped member of the ABI also ends as
// AbiError. The AbiError for an undeclared function passes through unchanged.
ContractFunction::ContractFunction(std::string_view abi, const std::string& name, size_t inputCount) try : name(name) {
    for (const auto& entry : ordered_json::parse(abi)) {
        if (entry.value("type", "function") != "function" || entry.value("name", "") != name) continue;
        // Overloads are told apart by the number of inputs alone, and the first that matches is
        // taken.
        if (entry.at("inputs").size() != inputCount) continue;
        for (const auto& input : entry.at("inputs")) inputs.push_back({input.value("name", ""), input.at("type")});
        for (const auto& output : entry.at("outputs")) outputs.push_back({output.value("name", ""), output.at("type")});
        return;
    }
    throw AbiError("the ABI does not declare " + name);
} catch (const ordered_json::exception& error) {
    throw AbiError(std::string("the ABI is malformed: ") + error.what());
}

std::string ContractFunction::Encode(const std::vector<std::string>& arguments) const {
    std::string bytes = Selector();
    for (size_t i = 0; i < inputs.size(); ++i) bytes += EncodeAbiWord(inputs[i].type, arguments.at(i));
    return bytes;
}

std::string ContractFunction::Decode(std::string_view bytes) const {
    // A single output is returned bare, without its name.
    if (outputs.size() == 1) return AsText(DecodeValue(outputs[0].type, bytes, 0));
    auto values = ordered_json::object();
    for (size_t i = 0; i < outputs.size(); ++i) {
        const auto& [key, type] = outputs[i];
        // Every output takes one word at the head, so output 2 is at byte 64. An output without a
        // name goes under its index, such as "2".
        values[key.empty() ? std::to_string(i) : key] = DecodeValue(type, bytes, i * kAbiWordSize);
    }
    return AsText(values);
}

std::string ContractFunction::Selector() const {
    std::string types;
    // The signature that is hashed has types only, with no names or spaces, as in
    // "transfer(address,uint256)". Any other spelling would give another selector.
    for (const auto& input : inputs) types += (types.empty() ? "" : ",") + input.type;
    return Keccak256(name + "(" + types + ")").substr(0, 4);
}

}  // namespace vestiq
