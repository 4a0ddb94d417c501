#include "base/resources.h"

#include <gtest/gtest.h>

#include <string>

using morvask::base::GetTextResource;
using morvask::base::ResourceFixtures;

// A fixture stands in for the resource of its id, with its trailing NUL
// bytes dropped as the embedded ones are; other ids still reach the embedded
// table, where an id nobody ships is nothing.
TEST(TextResources, FixtureIsReadBeforeTheEmbeddedResource) {
  ResourceFixtures fixtures;
  fixtures[101] = std::string("line one\r\nline two\0\0", 20);
  std::optional<std::string_view> found = GetTextResource(fixtures, 101);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, "line one\r\nline two");
  EXPECT_EQ(GetTextResource(fixtures, 99999), GetTextResource(99999));
  EXPECT_FALSE(GetTextResource(fixtures, 99999).has_value());
}
