/*
 * Checks point queries against box colliders, and the enter and exit calls that listeners get when
 * a trigger overlaps another box. Boxes are moved or disabled between frames, and the contact
 * changes are read after the next frame has run. Listeners write into lists owned by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/box_collider.h"
#include "tests/support/headless_app.h"

namespace {

using engine::BoxCollider;

// Sits on the same node as a collider and records the name of the other side. It keeps only a
// reference, so the journal must outlive the frames in which contacts change.
class ContactLog : public engine::Component, public engine::TriggerListener {
 public:
  explicit ContactLog(std::vector<std::string>& journal) : log(journal) {}
  void OnTriggerEnter(BoxCollider& other) override { log.push_back("enter " + other.GetNode().Name()); }
  void OnTriggerExit(BoxCollider& other) override { log.push_back("exit " + other.GetNode().Name()); }

 private:
  std::vector<std::string>& log;
};

class ColliderTest : public ::testing::Test {
 protected:
  BoxCollider& AddBox(const std::string& name, engine::Vec3 position, engine::Vec2 size, bool bTrigger) {
    auto& node = app.World().CreateNode(name);
    node.SetPosition(position);
    auto& box = node.AddComponent<BoxCollider>();
    box.size = size;
    box.bIsTrigger = bTrigger;
    return box;
  }
  testing_support::HeadlessApp app;
};

TEST_F(ColliderTest, PointQueriesFindEnabledBoxesUnderThePointInTreeOrder) {
  auto& board = AddBox("board", {0, 0, 0}, {4, 2}, false);
  auto& cell = AddBox("cell", {1, 0, 0}, {1, 1}, false);
  // The node's scale stretches the offset as well as the size: the centre is 1 + 0.5 * 2 = 2 and
  // the half width 0.5 * 2 = 1.
  cell.offset = {0.5f, 0};
  cell.GetNode().SetLocalScale(2);  // covers x 1..3, y -1..1

  EXPECT_EQ(engine::OverlapPointAll(app.World(), {1.5f, 0.5f}), (std::vector<BoxCollider*>{&board, &cell}));
  EXPECT_EQ(engine::OverlapPoint(app.World(), {-1.9f, 0}), &board);
  EXPECT_EQ(engine::OverlapPoint(app.World(), {0, 1.5f}), nullptr);
  board.SetEnabled(false);
  // The board ends at x 2, so this point lies in the cell alone.
  EXPECT_EQ(engine::OverlapPoint(app.World(), {2.5f, 0.5f}), &cell);
  cell.GetNode().SetActive(false);
  EXPECT_EQ(engine::OverlapPoint(app.World(), {2.5f, 0.5f}), nullptr);
}

TEST_F(ColliderTest, TriggerContactsEnterAndExitOnceEachOnBothSides) {
  std::vector<std::string> partLog, boardLog;
  auto& part = AddBox("part", {0, 0, 0}, {2, 2}, true);
  part.GetNode().AddComponent<ContactLog>(partLog);
  auto& board = AddBox("board", {5, 0, 0}, {2, 2}, false);
  board.GetNode().AddComponent<ContactLog>(boardLog);
  AddBox("solid", {2.5f, 0, 0}, {1, 1}, false);  // the board will overlap it, but neither is a trigger

  app.Frames(2);
  EXPECT_TRUE(partLog.empty());
  // The board now covers x 0.5 to 2.5. It overlaps the part, which ends at 1, and the solid box,
  // which starts at 2; only the first pair has a trigger, and one trigger is enough for both sides
  // to be told.
  board.GetNode().SetPosition({1.5f, 0, 0});
  // Three frames of the same overlap must still give a single enter.
  app.Frames(3);
  EXPECT_EQ(partLog, (std::vector<std::string>{"enter board"}));
  EXPECT_EQ(boardLog, (std::vector<std::string>{"enter part"}));
  EXPECT_EQ(part.Contacts(), (std::vector<BoxCollider*>{&board}));

  board.GetNode().SetPosition({5, 0, 0});
  app.Frames(1);
  EXPECT_EQ(partLog.back(), "exit board");
  EXPECT_EQ(boardLog.back(), "exit part");

  board.GetNode().SetPosition({0, 0, 0});
  app.Frames(1);
  board.SetEnabled(false);
  app.Frames(1);
  EXPECT_EQ(partLog.back(), "exit board") << "a disabled collider ends its contacts";
  // Two enters and two exits; a repeated call in either overlap would raise the count.
  EXPECT_EQ(partLog.size(), 4u);
}

}  // namespace
