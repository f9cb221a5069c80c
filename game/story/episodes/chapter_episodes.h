/*
 * Binds each episode scene's controller type to the index of its rules; the behaviour itself lives
 * in EpisodeChapter, so the types differ only in the number they pass on.
 */
#pragma once

#include "game/story/episodes/episode_chapter.h"

namespace pixeltale {

// One controller per episode scene, each named after its scene.
class Chapter1_1 final : public EpisodeChapter {
 public:
  // The number has to agree with the case that adds this type in AddEpisodeChapter, because the
  // rules, the title and the entrance flag are all looked up by it.
  Chapter1_1() : EpisodeChapter(0) {}
};
class Chapter1_2 final : public EpisodeChapter {
 public:
  Chapter1_2() : EpisodeChapter(1) {}
};
class Chapter1_3 final : public EpisodeChapter {
 public:
  Chapter1_3() : EpisodeChapter(2) {}
};
class Chapter1_4 final : public EpisodeChapter {
 public:
  Chapter1_4() : EpisodeChapter(3) {}
};
class Chapter1_5 final : public EpisodeChapter {
 public:
  Chapter1_5() : EpisodeChapter(4) {}
};
class Chapter1_6 final : public EpisodeChapter {
 public:
  Chapter1_6() : EpisodeChapter(5) {}
};
class Chapter1_7 final : public EpisodeChapter {
 public:
  Chapter1_7() : EpisodeChapter(6) {}
};
// The count runs on across the parts: the first part's seven controllers take 0 to 6, so this one
// passes 7.
class Chapter2_1 final : public EpisodeChapter {
 public:
  Chapter2_1() : EpisodeChapter(7) {}
};
class Chapter2_2 final : public EpisodeChapter {
 public:
  Chapter2_2() : EpisodeChapter(8) {}
};
class Chapter2_3 final : public EpisodeChapter {
 public:
  Chapter2_3() : EpisodeChapter(9) {}
};
class Chapter2_4 final : public EpisodeChapter {
 public:
  Chapter2_4() : EpisodeChapter(10) {}
};
class Chapter2_5 final : public EpisodeChapter {
 public:
  Chapter2_5() : EpisodeChapter(11) {}
};
class Chapter2_6 final : public EpisodeChapter {
 public:
  Chapter2_6() : EpisodeChapter(12) {}
};

// Adds episode `index`'s controller to `node`.
EpisodeChapter& AddEpisodeChapter(engine::Node& node, int index);

}  // namespace pixeltale
