/*
 * Pins down how metadata text is split into entries, malformed text included. Most of it is a
 * table of texts with the entries they must give, each sent through a built package and both
 * metadata queries. A last test calls the parser directly.
 */
#include <gtest/gtest.h>

#include "package_builder.h"
#include "qlnOmodel.h"

namespace orlund::qlnOmodel {
namespace {

using namespace std::string_literals;
using Entries = std::vector<std::pair<std::string, std::string>>;

// A list shows the order of the keys, which a comparison with another map would hide.
Entries inOrder(const MetadataMap& map) { return {map.begin(), map.end()}; }

TEST(Metadata, PairsTheQuotedRunsAfterTheFirstBrace) {
  const struct {
    std::string text;
    Entries entries;
  } cases[] = {
      {R"({"b":"2","a":"1"})", {{"a", "1"}, {"b", "2"}}},
      {R"({"a":"1","a":"2"})", {{"a", "1"}}},
      {R"({"a"="1";"b" "2"})", {{"a", "1"}, {"b", "2"}}},
      {R"({"a":"1"} "b":"2")", {{"a", "1"}, {"b", "2"}}},
      {R"(x "k":"v" {"a":"1"})", {{"a", "1"}}},
      {R"("a":"1")", {}},
      {"{}", {}},
      {"", {}},
      {R"({"":""})", {{"", ""}}},
      {R"({"a":"1","b"})", {{"a", "1"}}},
      {R"({"a":"1","b":"2})", {{"a", "1"}}},
      {R"({"n":5,"m":"x"})", {{"n", "m"}}},
      {R"({"a":{"b":"c"}})", {{"a", "b"}}},
      {R"({"a\"b":"c"})", {{"a\\", ":"}}},
      {"{\" a \":\" b\n\"}", {{" a ", " b\n"}}},
      {"{\"a\":\"1\"\0,\"b\":\"2\"}"s, {{"a", "1"}}},
      {"{\"\xC3\"\"4\" \"ab\"\"3\" \"a\"\"2\" \"B\"\"1\"}",
       {{"B", "1"}, {"a", "2"}, {"ab", "3"}, {"\xC3", "4"}}},
  };
  for (const auto& [text, entries] : cases) {
    // The text belongs to object 1, behind an object without metadata, so an answer from the wrong
    // object would show.
    const auto bytes = buildPackage({.metadata = text, .objects = {{}, {.metadata = text}}});
    qlnOmodel package(bytes.data(), bytes.size());
    EXPECT_EQ(inOrder(package.getMetadata()), entries) << text;
    EXPECT_EQ(inOrder(package.getObjectMetadata(1)), entries) << text;
  }
}

TEST(Metadata, IsParsedOnlyIntoAnEmptyMap) {
  MetadataMap map = {{"kept", "1"}};
  qlnOmodel::parseMetadata(R"({"new":"2"})", &map);
  EXPECT_EQ(map, (MetadataMap{{"kept", "1"}}));
  qlnOmodel::parseMetadata(R"({"new":"2"})", nullptr);
}

}  // namespace
}  // namespace orlund::qlnOmodel
