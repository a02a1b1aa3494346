/*
 * These tests feed hand-built byte streams to ReadGraph and look at the object graph it returns.
 * Well-formed streams are followed from Root through Find and Resolve. Streams that are malformed,
 * too deep, too long or of an unsupported kind must give an empty result. NrbfBytes puts the
 * streams together, so the reader is checked without help from the game's writer.
 */
#include <gtest/gtest.h>

#include <string>

#include "NrbfBytes.h"
#include "game/data/nrbf/NrbfReader.h"

using nrbf::ReadGraph;
using nrbf::Value;

namespace {

// One type byte and four integers: the root id, the header id -1 and version 1.0. The root id
// names the object that Root() returns, so a stream must contain an object with that id.
NrbfBytes Header(std::int32_t rootId = 1) {
    NrbfBytes s;
    s.u8(rec::Header).i32(rootId).i32(-1).i32(1).i32(0);
    return s;
}

// `depth` objects of class "Box", each holding the next in its one Object-typed member, the innermost
// holding null.
std::vector<std::uint8_t> NestedBoxes(int depth) {
    NrbfBytes s = Header();
    // A member's value follows its class record directly, so each new box sits inside the one
    // before and nothing closes it. Depth 2 gives header, box 1, box 2, null, end.
    for (int i = 0; i < depth; ++i)
        s.u8(rec::SystemClassWithMembersAndTypes).i32(i + 1).lps("Box").i32(1).lps("inner").u8(bin::Object);
    s.u8(rec::ObjectNull);
    s.u8(rec::MessageEnd);
    return s.bytes;
}

} // namespace

TEST(NrbfReader, NestingWithinTheLimitReads) {
    const auto graph = ReadGraph(NestedBoxes(20));
    ASSERT_TRUE(graph);
    // The final null is a value and not an object, so it adds nothing to the count.
    EXPECT_EQ(graph->objects.size(), 20u);
    const nrbf::Object* box = graph->Root();
    int depth = 0;
    while (box) {
        // The innermost member holds null, which resolves to a null pointer and ends the loop.
        ++depth;
        box = graph->Resolve(*box->Find("inner"));
    }
    EXPECT_EQ(depth, 20);
}

TEST(NrbfReader, DeepNestingGivesNothingInsteadOfOverflowingTheStack) {
    // The refusal has to be an ordinary empty result; a stack overflow would bring down the whole
    // test program.
    EXPECT_FALSE(ReadGraph(NestedBoxes(100000)));
}

TEST(NrbfReader, LongStringsUseSevenBitLengths) {
    const std::string text(300, 'x'); // 300 needs two length bytes: 0xAC 0x02
    NrbfBytes s = Header();
    // The length is written by hand so that it does not depend on lps. The low seven bits of 300
    // are 0x2C, which becomes 0xAC with the continuation bit, and 300 >> 7 leaves 0x02.
    s.u8(rec::BinaryObjectString).i32(1).u8s({0xAC, 0x02});
    s.bytes.insert(s.bytes.end(), text.begin(), text.end());
    s.u8(rec::MessageEnd);
    const auto graph = ReadGraph(s.bytes);
    ASSERT_TRUE(graph);
    ASSERT_TRUE(graph->Root()->isString);
    EXPECT_EQ(graph->Root()->text, text);
}

TEST(NrbfReader, UntypedMembersCarryTheirOwnTypes) {
    // SystemClassWithMembers (2): names only; each value is a record.
    NrbfBytes s = Header();
    // All the names come first, and the values then follow in the same order: a, b, c.
    s.u8(2).i32(1).lps("Pair").i32(3).lps("a").lps("b").lps("c");
    s.u8(rec::MemberPrimitiveTyped).u8(prim::Int32).i32(-7);
    s.u8(rec::MemberPrimitiveTyped).u8(prim::Boolean).u8(1);
    s.u8(rec::BinaryObjectString).i32(2).lps("two");
    s.u8(rec::MessageEnd);
    const auto graph = ReadGraph(s.bytes);
    ASSERT_TRUE(graph);
    const auto* root = graph->Root();
    EXPECT_EQ(root->Find("a")->kind, Value::Kind::Integer);
    EXPECT_EQ(root->Find("a")->integer, -7);
    EXPECT_TRUE(root->Find("b")->boolean);
    // The string is an object with its own id, 2, so its text is reached through Resolve and not
    // read from the member.
    EXPECT_EQ(graph->Resolve(*root->Find("c"))->text, "two");
}

TEST(NrbfReader, MalformedStructuresGiveNothing) {
    // The name serves only to label a failure; the streams run through one shared check at the
    // end.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    {
        NrbfBytes s = Header();
        // Promises 2147483647 members and then stops. The count must be checked against the bytes
        // that remain before any memory is set aside for it.
        s.u8(rec::SystemClassWithMembersAndTypes).i32(1).lps("Huge").i32(0x7FFFFFFF);
        cases.push_back({"member count beyond the stream", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // Four groups of seven set bits and a last one of four make 32 bits, a length of
        // 4294967295.
        s.u8(rec::BinaryObjectString).i32(1).u8s({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).u8(rec::MessageEnd);
        cases.push_back({"string length of 4 GiB", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // Five bytes already carry 35 bits, more than a 32-bit length needs, so a fifth byte that
        // announces a sixth is an error.
        s.u8(rec::BinaryObjectString).i32(1).u8s({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
        cases.push_back({"six length bytes", s.bytes});
    }
    {
        NrbfBytes s = Header();
        s.u8(rec::BinaryObjectString).i32(1).lps("a").u8(rec::BinaryObjectString).i32(1).lps("b").u8(rec::MessageEnd);
        cases.push_back({"two objects with one id", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // This record borrows the member layout of an earlier object, here id 99, which does not
        // exist.
        s.u8(rec::ClassWithId).i32(1).i32(99).u8(rec::MessageEnd);
        cases.push_back({"ClassWithId naming unknown metadata", s.bytes});
    }
    {
        NrbfBytes s = Header();
        s.u8(rec::ClassWithMembersAndTypes).i32(1).lps("C").i32(0).i32(5).u8(rec::MessageEnd);
        cases.push_back({"class in a library never written", s.bytes});
    }
    {
        NrbfBytes s = Header();
        s.u8(rec::SystemClassWithMembersAndTypes).i32(1).lps("C").i32(2).lps("x").lps("x")
            .u8s({bin::Primitive, bin::Primitive}).u8s({prim::Int32, prim::Int32}).i32(1).i32(2).u8(rec::MessageEnd);
        cases.push_back({"one member name twice", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // The size of a value with an unknown type code cannot be known, so the reader could not
        // find where the next record starts.
        s.u8(rec::SystemClassWithMembersAndTypes).i32(1).lps("C").i32(1).lps("x").u8(bin::Primitive).u8(4).i32(0)
            .u8(rec::MessageEnd);
        cases.push_back({"unused primitive code 4", s.bytes});
    }
    {
        NrbfBytes s = Header();
        s.u8(rec::SystemClassWithMembersAndTypes).i32(1).lps("C").i32(1).lps("x").u8(9).u8(rec::MessageEnd);
        cases.push_back({"binary type 9", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // A complete array of three Int32 values, 1, 2 and 3. It is refused because of its kind
        // and not because of damage.
        s.u8(7).i32(1).u8(0).i32(1).i32(3).u8(bin::Primitive).u8(prim::Int32).i32(1).i32(2).i32(3).u8(rec::MessageEnd);
        cases.push_back({"arrays are not read", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // A reference may only stand as a member's value, and here no object is open.
        s.u8(rec::MemberReference).i32(1).u8(rec::MessageEnd);
        cases.push_back({"reference outside any object", s.bytes});
    }
    {
        NrbfBytes s = Header(3);
        s.u8(rec::BinaryObjectString).i32(1).lps("a").u8(rec::MessageEnd);
        cases.push_back({"root id with no object", s.bytes});
    }
    {
        NrbfBytes s = Header();
        s.u8(rec::BinaryLibrary).i32(2).lps("L").u8(rec::BinaryLibrary).i32(2).lps("M");
        s.u8(rec::BinaryObjectString).i32(1).lps("a").u8(rec::MessageEnd);
        cases.push_back({"two libraries with one id", s.bytes});
    }
    {
        NrbfBytes s = Header();
        // The ids start at 10 and never repeat, so they clash neither with each other nor with the
        // string's id 1. Only the number of records is left as a reason to refuse.
        for (int i = 0; i < 5000; ++i) s.u8(rec::BinaryLibrary).i32(i + 10).lps("L");
        s.u8(rec::BinaryObjectString).i32(1).lps("a").u8(rec::MessageEnd);
        cases.push_back({"more records than any settings file", s.bytes});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ReadGraph(c.bytes));
    }
}
