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

TEST(FieldTexts, TextBeyondTheLimitIsCut) {
    Store store;
    store.Set(0, std::string(70000, 'x'));
    EXPECT_EQ(store.Get(0).size(), Store::kMaxBytes);
    store.Set(1, "more");
    EXPECT_EQ(store.Get(1), "");
    store.Set(0, "small");
    store.Set(1, "more");
    EXPECT_EQ(store.Get(0), "small");
    EXPECT_EQ(store.Get(1), "more");
}

}  // namespace
}  // namespace vk
