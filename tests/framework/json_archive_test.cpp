/*
 * Drives the JSON reader with outsized, repeated and malformed input. Repeated builds a long
 * document from a head, a recurring piece and a tail, and ReadValue or ParseObject then yields
 * values to compare or throws. Shelf names its fields in Members, which lets a list of shelves be
 * read.
 */
#include "framework/game_data/json_archive.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vestiq {
namespace {

struct Shelf {
    int count = 0;
    std::vector<Shelf> inside;

    void Members(const JsonArchive& json) {
        json.Member("count", count);
        json.Member("inside", inside);
    }
};

std::string Repeated(std::string_view head, std::string_view each, int times, std::string_view tail) {
    std::string text(head);
    // The comma goes before every piece but the first, so zero times leaves just head and tail.
    for (int i = 0; i < times; ++i) (text += i ? "," : "") += each;
    return text += tail;
}

// A long list, or an object with many members, takes one pass, however hostile the document.
TEST(JsonArchiveTest, ReadsAVeryLongListAndAVeryLargeObject) {
    constexpr int kLength = 200'000;
    std::vector<Shelf> shelves;
    JsonArchive::ReadValue(Repeated("[", R"({"count": 2})", kLength, "]"), shelves);
    ASSERT_EQ(shelves.size(), size_t{kLength});
    EXPECT_EQ(shelves.back().count, 2);

    std::string members = "{";
    for (int i = 0; i < kLength; ++i) members += fmt::format("{}\"k{}\": {}", i ? "," : "", i, i);
    std::map<std::string, int> map;
    // k7 comes a second time here, so the map must still hold 200,000 entries, with the later -1.
    JsonArchive::ReadValue(members + R"(, "k7": -1})", map);
    ASSERT_EQ(map.size(), size_t{kLength});
    EXPECT_EQ(map["k7"], -1);
    EXPECT_EQ(map["k199999"], 199'999);
}

TEST(JsonArchiveTest, ARepeatedKeyTakesItsLastValueInItsFirstPlace) {
    // Makes objects of 7 and of 81 members, so a short and a long one meet the same rule.
    for (int members : {3, 40}) {
        std::string text = Repeated("{", R"("a": 1, "b": 2)", members, R"(, "a": 3})");
        EXPECT_EQ(JsonArchive::ParseObject(text).dump(), R"({"a":3,"b":2})");
    }
}

TEST(JsonArchiveTest, NestingIsBounded) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    std::vector<int> list;
    // The enclosing object counts as a level: 31 lists make 32, which is allowed, and 32 lists
    // make 33, which is not.
    EXPECT_NO_THROW(JsonArchive::ParseObject(R"({"a": )" + nested(31) + "}"));
    EXPECT_THROW(JsonArchive::ParseObject(R"({"a": )" + nested(32) + "}"), std::runtime_error);
    EXPECT_THROW(JsonArchive::ParseObject(R"({"a": )" + nested(100'000) + "}"), std::runtime_error);
    EXPECT_THROW(JsonArchive::ReadValue(R"([1] [2])", list), std::runtime_error);
    EXPECT_THROW(JsonArchive::ParseObject(R"({"a": 1e999})"), std::runtime_error);
}

}  // namespace
}  // namespace vestiq
