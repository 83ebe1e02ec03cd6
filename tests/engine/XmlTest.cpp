/*
 * Tests the XML reader and writer: fixed text is parsed into an element tree, trees are built by
 * hand, and one is written out and parsed back for comparison. The tests share no state, since
 * each builds its own documents and elements. Names are checked at the writing step, so building a
 * tree with a bad name has to succeed first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Xml.hpp"

using Engine::XmlDocument;
using Engine::XmlElement;
using Engine::XmlError;

namespace {

TEST(Xml, ParsesNamesAttributesTextAndChildrenInOrder) {
    // The declaration says utf-16 while the string holds single-byte characters, so the parser
    // must not decode by what the declaration claims.
    XmlDocument doc = XmlDocument::Parse(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<Root a=\"1\" b=\"two\">\n"
        "  <!-- a comment -->\n"
        "  <First>hello</First>\n"
        "  <Second><Inner x=\"y\"/></Second>\n"
        "  <First>again</First>\n"
        "</Root>");
    const XmlElement& root = doc.Root();
    EXPECT_EQ(root.Name(), "Root");
    ASSERT_EQ(root.Attributes().size(), 2u);
    EXPECT_EQ(root.Attributes()[0].first, "a");
    EXPECT_EQ(*root.Attribute("b"), "two");
    EXPECT_EQ(root.Attribute("c"), nullptr);
    EXPECT_EQ(root.Text(), "");  // indentation between elements is not text
    ASSERT_EQ(root.Children().size(), 3u);
    EXPECT_EQ(root.Children()[0].Text(), "hello");
    EXPECT_EQ(root.Child("First")->Text(), "hello");  // the first of that name
    EXPECT_EQ(root.Children()[2].Text(), "again");
    EXPECT_EQ(*root.Child("Second")->Child("Inner")->Attribute("x"), "y");
    EXPECT_EQ(root.Child("Missing"), nullptr);
}

TEST(Xml, WrittenDocumentReadsBackEqual) {
    XmlElement root("Data");
    root.SetAttribute("kind", "quote \" amp & lt <");
    root.AppendChild("Name").SetText("Ünïcödé & <tags> \"quoted\" 'single'");
    root.AppendChild("Empty");
    XmlElement list("List");
    list.AppendChild("Item").SetText("1");
    list.AppendChild("Item").SetText("2");
    root.AppendChild(std::move(list));
    // Spaces at the ends of real text must survive the round trip, unlike the blank runs between
    // elements that the first test expects to be dropped.
    root.AppendChild("Spaced").SetText("  keeps its spaces  ");

    std::string text = XmlDocument(root).ToString();
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    EXPECT_EQ(XmlDocument::Parse(text).Root(), root) << text;
}

TEST(Xml, SetAttributeReplacesAndRemoveDrops) {
    XmlElement e("E");
    e.SetAttribute("a", "1");
    e.SetAttribute("b", "2");
    e.SetAttribute("a", "3");
    ASSERT_EQ(e.Attributes().size(), 2u);
    // The new value takes the old place: "a" stays at index 0, ahead of "b".
    EXPECT_EQ(e.Attributes()[0], (std::pair<std::string, std::string>{"a", "3"}));
    EXPECT_TRUE(e.RemoveAttribute("a"));
    EXPECT_FALSE(e.RemoveAttribute("a"));
    EXPECT_EQ(e.Attributes().size(), 1u);
}

TEST(Xml, MalformedTextIsAnError) {
    const char* cases[] = {
        "", "   ", "just text", "<a>", "<a></b>", "<a x=1/>", "<?xml version=\"1.0\"?>",
    };
    for (const char* text : cases) { EXPECT_THROW(XmlDocument::Parse(text), XmlError) << "input: " << text; }
}

TEST(Xml, InvalidNamesAreRefusedWhenWriting) {
    const char* names[] = {"", "1abc", "has space", "a<b", "a/b"};
    for (const char* name : names) {
        XmlElement root("Root");
        // No throw is expected here; an exception would end the test before the check below.
        root.AppendChild(name);
        EXPECT_THROW(XmlDocument(root).ToString(), XmlError) << "element: " << name;
        XmlElement withAttribute("Root");
        withAttribute.SetAttribute(name, "v");
        EXPECT_THROW(XmlDocument(withAttribute).ToString(), XmlError) << "attribute: " << name;
    }
}

TEST(Xml, CdataCountsAsText) {
    XmlDocument doc = XmlDocument::Parse("<a>x<![CDATA[<y>]]>z</a>");
    EXPECT_EQ(doc.Root().Text(), "x<y>z");
}

}  // namespace
