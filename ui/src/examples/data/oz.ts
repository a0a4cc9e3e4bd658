// The Wizard of Oz as an example record: the book's board with the hero's
// journey as structure markers, the Witch's counter-campaign as a notebook
// board, and notebooks of characters and of places and themes.

import { chapterBoard } from "../model/chapterBoard";
import { examplePicture, type StoryExample } from "../model/storyExample";
import { DOROTHY, LION, OZ_CHAPTERS, OZ_CHARACTERS, OZ_PLACES, SCARECROW, TIN_WOODMAN, WITCH, WITCH_CAMPAIGN, WIZARD } from "./ozChapters";

/** The Wizard of Oz. */
export function ozStory(): StoryExample {
  const main = chapterBoard(
    { id: "demo-woz-main", name: "The Wonderful Wizard of Oz", style: "book", uidPrefix: "woz", structureArc: "The Hero's Journey" },
    OZ_CHAPTERS,
  );
  const witch = chapterBoard(
    { id: "demo-woz-witch", name: "The Witch's Counter-Campaign", style: "book", uidPrefix: "woz-witch", backstage: true },
    WITCH_CAMPAIGN,
  );
  const chars = chapterBoard(
    { id: "demo-woz-chars", name: "Characters", style: "plain", uidPrefix: "woz-chars", backstage: true },
    OZ_CHARACTERS,
  );
  const places = chapterBoard(
    { id: "demo-woz-locs", name: "Locations and Themes", style: "plain", uidPrefix: "woz-locs", backstage: true },
    OZ_PLACES,
  );
  const motivation = (id: string, type: string, text: string) => ({ id, type, text });
  return {
    title: "The Wizard of Oz",
    medium: "Books",
    description:
      "The journey to the Emerald City and home again, one card per chapter with a short summary, the hero's journey marked over it, and the Witch's own campaign on a board beside it.",
    planners: [main, witch, chars, places],
    values: {
      charProfiles: {
        [DOROTHY]: [
          motivation("woz-d1", "what", "To get home to Kansas."),
          motivation("woz-d2", "need", "To learn she had the way home all along."),
        ],
        [SCARECROW]: [motivation("woz-s1", "what", "Brains."), motivation("woz-s2", "lie", "That he cannot think.")],
        [TIN_WOODMAN]: [motivation("woz-t1", "what", "A heart."), motivation("woz-t2", "lie", "That he cannot love.")],
        [LION]: [motivation("woz-l1", "what", "Courage."), motivation("woz-l2", "fear", "Everything, and he goes on anyway.")],
        [WIZARD]: [motivation("woz-w1", "fear", "Being found out.")],
        [WITCH]: [motivation("woz-x1", "what", "The silver shoes."), motivation("woz-x2", "fear", "Water.")],
      },
      charColors: {
        [DOROTHY]: "#2563eb",
        [SCARECROW]: "#ca8a04",
        [TIN_WOODMAN]: "#64748b",
        [LION]: "#b45309",
        [WIZARD]: "#15803d",
        [WITCH]: "#166534",
      },
      charPhotos: { [DOROTHY]: examplePicture("Oz/characters/dorothy.svg") },
    },
  };
}
