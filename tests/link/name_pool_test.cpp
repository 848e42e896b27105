#include "link/name_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Enough texts to outgrow the table several times over and fill more than
// one block of letters, and one text longer than a block.
TEST(NamePool, EachTextKeepsItsNumberAsThePoolGrows) {
  NamePool pool;
  EXPECT_EQ(pool.intern(""), NamePool::kEmpty);
  EXPECT_EQ(pool.text(NamePool::kEmpty), "");
  std::vector<std::string> texts;
  for (int n = 0; n < 20000; ++n) texts.push_back("SURNAME-" + std::to_string(n * 7919));
  texts.push_back(std::string(100000, 'x'));
  std::vector<NamePool::Id> ids;
  for (const std::string& text : texts) ids.push_back(pool.intern(text));
  for (std::size_t k = 0; k < texts.size(); ++k) {
    ASSERT_EQ(ids[k], k + 1) << texts[k];
    ASSERT_EQ(pool.text(ids[k]), texts[k]);
    ASSERT_EQ(pool.intern(texts[k]), ids[k]);
  }
  EXPECT_EQ(pool.size(), texts.size() + 1);
  // A text that only begins like another is another.
  EXPECT_NE(pool.intern("SURNAME-7"), pool.intern("SURNAME-79"));
}
// Texts that share all their bytes but one, or whose bytes are those of
// another and more, are other texts, at every length around the bytes a
// slot holds and past them.
TEST(NamePool, TextsAlikeButForOneByteOrTheirLengthAreToldApart) {
  NamePool pool;
  std::vector<std::string> texts;
  for (std::size_t length = 1; length <= 40; ++length) {
    const std::string base(length, 'A');
    texts.push_back(base);
    texts.push_back(base.substr(0, length - 1) + 'B');
    texts.push_back('B' + base.substr(1));
    texts.push_back(base + ' ');
  }
  std::vector<NamePool::Id> ids;
  for (const std::string& text : texts) ids.push_back(pool.intern(text));
  for (std::size_t k = 0; k < texts.size(); ++k) {
    ASSERT_EQ(pool.text(ids[k]), texts[k]) << k;
    ASSERT_EQ(pool.intern(texts[k]), ids[k]) << texts[k];
  }
}
}  // namespace
