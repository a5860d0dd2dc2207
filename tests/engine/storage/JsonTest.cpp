/*
 * Checks that Json keeps order, text and large integers, refuses malformed or excessive input, and
 * fills fields only from values that fit.
 */
#include <gtest/gtest.h>

#include "engine/storage/Json.h"

TEST(Json, ReadsATreeAndWritesItBackInOrder) {
    const std::string text = R"({"z":[1,2.5,true,null],"a":{"name":"공룡\n"},"time":1735689600000})";
    const Json json = Json::Parse(text).value();
    EXPECT_EQ(json["z"].Items().at(1).AsDouble(), 2.5);
    EXPECT_EQ(json["a"]["name"].AsString(), "공룡\n");
    EXPECT_EQ(json["time"].AsInt64(), 1'735'689'600'000);
    // Looking up a member of something that has none gives null, so a chain of lookups needs no
    // check at each step.
    EXPECT_TRUE(json["z"]["no"]["such"].IsNull());
    EXPECT_EQ(json.ToString(), text);
}

TEST(Json, RefusesWhatIsNotOneValueOfSaneSize) {
    std::string manyValues = "[0";
    // Makes a flat list of 1,000,001 values; the last case instead nests 100,000 lists, which
    // tests depth rather than count.
    for (int i = 0; i < 1'000'000; ++i) manyValues += ",0";
    const std::string cases[] = {
        "",         "<html>",    R"({"a":1)", R"({"a":1} x)",   "[1,]",
        "\"\xff\"", "[1e99999]", "NaN",       manyValues + "]", std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& text : cases) EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
}

TEST(Json, FillsAFieldOnlyFromAMemberThatFitsIt) {
    const Json json = *Json::Parse(R"({"ok":3,"null":null,"text":"3","half":0.5,"big":4294967296,"list":[3]})");
    int field = 7;
    // Null counts as absent: Read succeeds and the field keeps its 7. A value of the wrong kind or
    // range also leaves the field alone, but reports false.
    for (const char* absent : {"null", "missing"}) EXPECT_TRUE(json.Read(absent, field)) << absent;
    for (const char* wrong : {"text", "half", "big", "list"}) EXPECT_FALSE(json.Read(wrong, field)) << wrong;
    EXPECT_EQ(field, 7);
    EXPECT_TRUE(json.Read("ok", field));
    EXPECT_EQ(field, 3);
    EXPECT_FALSE(Json::Parse("18446744073709551615")->AsInt64());
}
