/*
 * Applies one long random series of edits to an IniDocument and to a plain map side by side. The
 * result of each edit is compared at once, the whole content every 1000 steps. The map is keyed by
 * trimmed lower-case names, since the document has to match names whatever their case or outer
 * blanks.
 */
#include "platform/IniDocument.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>

namespace {

using platform::IniDocument;

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Many random edits of mixed-case names, enough to grow and sweep the key index and to compact
// the document: its answers must stay those of a plain map and of a fresh parse of its text.
TEST(IniDocumentTest, IndexAgreesWithTextThroughManyEdits) {
    const std::string sections[] = {"a", "A", " b ", "c"};
    constexpr int kKeys = 300;
    IniDocument document("; kept\n[a]\nk1=x\n\n[B]\n");
    std::map<std::pair<std::string, std::string>, std::string> expected{{{"a", "k1"}, "x"}};
    // The fixed seed repeats the same edits in each run, so a failure can be reproduced.
    std::mt19937 random(1);

    auto check = [&] {
        const IniDocument reparsed(document.text());
        for (const char* section : {"a", "b", "c"})
            for (int n = 0; n < kKeys; ++n) {
                const std::string key = "k" + std::to_string(n);
                const auto found = expected.find({section, key});
                const auto want = found == expected.end() ? std::optional<std::string>()
                                                          : std::optional(found->second);
                ASSERT_EQ(document.find(section, key), want) << section << "/" << key;
                ASSERT_EQ(reparsed.find(section, key), want) << section << "/" << key;
            }
    };

    for (int step = 1; step <= 20000; ++step) {
        const std::string& section = sections[random() % 4];
        const std::string key = (random() % 2 ? "K" : "k") + std::to_string(random() % kKeys);
        // Section " b " with key "K7" becomes {"b", "k7"} in the map.
        const auto name = std::pair(lowered(section == " b " ? "b" : section), lowered(key));
        if (random() % 3 != 0) {
            const std::string value = std::to_string(random() % 5);
            const auto old = expected.find(name);
            // set reports whether anything changed: "3" stored over "3" must give false. With only
            // five values such repeats are frequent.
            EXPECT_EQ(document.set(section, key, value),
                      old == expected.end() || old->second != value);
            expected[name] = value;
        } else {
            EXPECT_EQ(document.remove(section, key), expected.erase(name) == 1);
        }
        // One check makes 1800 lookups, 900 names in two documents. After each edit that would be
        // 36 million.
        if (step % 1000 == 0)
            check();
    }
    EXPECT_TRUE(document.text().starts_with("; kept\n[a]\n"));
}

} // namespace
