/*
 * Checks how a choice of cloud place is validated and stored. CheckCloudChoice names the problem
 * in a filled-in choice; StoreCloudChoice then splits it between the preferences and a separate
 * password file, and each new choice must clear what the previous one left behind.
 */
#include "game/services/cloud_choice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/preferences.h"
#include "tests/support/headless_app.h"

namespace {

using pixeltale::CloudChoice;
using pixeltale::CloudChoiceProblem;
using Place = CloudChoice::Place;

TEST(CloudChoiceTest, EachMissingOrWrongEntryIsNamed) {
  testing_support::TempDir dir;
  struct Case {
    CloudChoice choice;
    CloudChoiceProblem problem;
  };
  // Each faulty server entry has its other fields filled in, so the expected problem can only come
  // from the one under test. The absent folder is a name never created inside the temporary
  // directory, and a plain http address passes as well as https.
  const Case cases[] = {
      {{Place::None}, CloudChoiceProblem::None},
      {{Place::Folder, ""}, CloudChoiceProblem::NoFolder},
      {{Place::Folder, dir.Path() + "/absent"}, CloudChoiceProblem::FolderMissing},
      {{Place::Folder, dir.Path()}, CloudChoiceProblem::None},
      {{Place::Server, "", "ftp://files.example.org/", "ada", "pw"}, CloudChoiceProblem::NotWebAddress},
      {{Place::Server, "", "file:///etc/", "ada", "pw"}, CloudChoiceProblem::NotWebAddress},
      {{Place::Server, "", "https://dav.example.org/ada/", "", "pw"}, CloudChoiceProblem::NoUser},
      {{Place::Server, "", "https://dav.example.org/ada/", "ada", ""}, CloudChoiceProblem::NoPassword},
      {{Place::Server, "", "http://127.0.0.1:8080/", "ada", "pw"}, CloudChoiceProblem::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pixeltale::CheckCloudChoice(c.choice), c.problem) << c.choice.folder << c.choice.address;
}

TEST(CloudChoiceTest, AServerKeepsItsPasswordInAnOwnerOnlyFileAndAFolderForgetsIt) {
  testing_support::TempDir dir;
  engine::Preferences preferences(dir.Path() + "/preferences.json");
  std::string passwordFile = dir.Path() + "/CloudPassword";

  CloudChoice server{Place::Server, "", "https://dav.example.org/ada/", "ada", "s3cret \"quoted\""};
  ASSERT_TRUE(pixeltale::StoreCloudChoice(preferences, dir.Path(), server));
  struct stat info {};
  ASSERT_EQ(stat(passwordFile.c_str(), &info), 0);
  // The mask strips the file type bits from st_mode; 0600 leaves reading and writing to the owner
  // alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The quotes come back unescaped: the file holds the raw password and one newline.
  EXPECT_EQ(engine::ReadWholeFile(passwordFile).value_or(""), "s3cret \"quoted\"\n");
  std::string stored = engine::ReadWholeFile(dir.Path() + "/preferences.json").value_or("");
  EXPECT_EQ(stored.find("s3cret"), std::string::npos) << "the password is never in the preferences";
  // A new Preferences object reads the file again, so this shows what was saved and not what is in
  // memory. The password stays empty because StoredCloudChoice is given the preferences only.
  CloudChoice read = pixeltale::StoredCloudChoice(engine::Preferences(dir.Path() + "/preferences.json"));
  EXPECT_EQ(read.place, Place::Server);
  EXPECT_EQ(read.user, "ada");
  EXPECT_EQ(read.password, "");

  ASSERT_TRUE(pixeltale::StoreCloudChoice(preferences, dir.Path(), {Place::Folder, dir.Path()}));
  EXPECT_FALSE(std::filesystem::exists(passwordFile));
  EXPECT_EQ(pixeltale::StoredCloudChoice(preferences).place, Place::Folder);
  EXPECT_FALSE(preferences.HasKey("CloudAddress"));

  // An empty choice means no place, and it must take the folder key away too.
  ASSERT_TRUE(pixeltale::StoreCloudChoice(preferences, dir.Path(), {}));
  EXPECT_EQ(pixeltale::StoredCloudChoice(preferences).place, Place::None);
  EXPECT_FALSE(preferences.HasKey("CloudFolder"));
}

}  // namespace
