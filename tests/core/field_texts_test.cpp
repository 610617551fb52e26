#include "core/field_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace vk {
namespace {

constexpr size_t kFields = 6;
using Store = FieldTexts<kFields, 24>;

// Random sets (also from views into the store itself), narrowing, clearing and copying must
// always leave the store agreeing with plain strings.
TEST(FieldTexts, AgreesWithPlainStringsThroughRandomEdits) {
    std::mt19937 rng(7);
    Store store;
    std::array<std::string, kFields> model;
    for (int step = 0; step < 20000; ++step) {
        size_t f = rng() % kFields;
        switch (rng() % 6) {
            case 0:
            case 1: {
                std::string text(rng() % 40, static_cast<char>('a' + rng() % 26));
                store.Set(f, text);
                model[f] = text;
                break;
            }
            case 2: {  // from another field's text, which lives in the store
                size_t g = rng() % kFields;
                std::string_view v = store.Get(g);
                size_t from = v.empty() ? 0 : rng() % v.size();
                store.Set(f, v.substr(from));
                model[f] = model[g].substr(from);
                break;
            }
            case 3: {
                size_t from = rng() % 5, count = rng() % 10;
                store.Keep(f, from, count);
                model[f] = from < model[f].size() ? model[f].substr(from, count) : std::string();
                break;
            }
            case 4: {
                Store copy(store);
                store = copy;
                break;
            }
            default:
                if (rng() % 50 == 0) {
                    store.Clear();
                    model.fill(std::string());
                }
                break;
        }
        for (size_t i = 0; i < kFields; ++i) ASSERT_EQ(store.Get(i), model[i]) << "step " << step;
    }
}

// A long line whose fields are slices of it: the slices share its bytes, and growing or
// copying the store must count and copy those bytes once (texts past 64 KB once overflowed).
TEST(FieldTexts, LongTextsWhoseFieldsShareBytesSurviveGrowthAndCopies) {
    for (size_t length : {size_t{32767}, size_t{32800}, size_t{70000}, size_t{1000000}}) {
        std::string line(length, 'x');
        for (size_t i = 0; i < length; i += 7) line[i] = static_cast<char>('a' + i % 26);
        Store store;
        store.Set(0, line);
        std::string_view whole = store.Get(0);
        store.Set(1, whole.substr(1));
        store.Set(2, whole.substr(length / 2));
        store.Set(3, whole.substr(3, 10));
        const std::string added = line.substr(5) + "tail";
        store.Set(4, added);  // grows the buffer
        Store copy(store);
        Store assigned;
        assigned = copy;
        for (const Store* s : {&store, &copy, &assigned}) {
            ASSERT_EQ(s->Get(0), line) << length;
            ASSERT_EQ(s->Get(1), line.substr(1)) << length;
            ASSERT_EQ(s->Get(2), line.substr(length / 2)) << length;
            ASSERT_EQ(s->Get(3), line.substr(3, 10)) << length;
            ASSERT_EQ(s->Get(4), added) << length;
        }
        // A copy holds the shared bytes once.
        EXPECT_LE(copy.HeapBytes(), line.size() + added.size()) << length;
    }
}

}  // namespace
}  // namespace vk
