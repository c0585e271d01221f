#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/chain/abi_word.h"

namespace vestiq {

// One function of a contract's JSON ABI: encodes its calls and decodes its results. Everything throws AbiError.
// It knows uintN, address and bool, and as results also string and arrays of the first three.
class ContractFunction {
public:
    ContractFunction(std::string_view abi, const std::string& name, size_t inputCount);

    // The bytes of a call. Numbers are given as decimal text.
    std::string Encode(const std::vector<std::string>& arguments) const;
    // One result is plain text, an array is a JSON array of texts, and several are a JSON object by their names.
    std::string Decode(std::string_view bytes) const;

private:
    struct Parameter {
        std::string name;
        std::string type;
    };

    std::string Selector() const;

    std::string name;
    std::vector<Parameter> inputs;
    std::vector<Parameter> outputs;
};

}  // namespace vestiq
