// Dracula as an example record: a feature film's board of thirty-six scenes
// in four acts, each card a scene heading and a short summary, with notebooks
// of characters and of places and themes.

import { chapterBoard, chapterCardUid, ChapterIndex } from "../model/chapterBoard";
import { examplePicture, type StoryExample } from "../model/storyExample";
import { DRACULA, DRACULA_CHARACTERS, DRACULA_PLACES, DRACULA_SCENES, HARKER, LUCY, MINA, VAN_HELSING } from "./draculaScenes";

const MAIN = "demo-dracula-main";
const MADE_AT = Date.UTC(2024, 0, 15, 9, 0, 0);

/** Dracula; a scene title its arcs name that the film lacks stops the build. */
export function draculaStory(): StoryExample {
  const index = new ChapterIndex("draculaStory", DRACULA_SCENES);
  const at = (scene: string) => {
    const slot = index.slot(scene);
    return { slot, uid: chapterCardUid("drac", slot) };
  };
  const main = chapterBoard({ id: MAIN, name: "Dracula", style: "script", uidPrefix: "drac" }, DRACULA_SCENES);
  const chars = chapterBoard(
    { id: "demo-dracula-chars", name: "Dracula: Characters", style: "plain", uidPrefix: "drac-chars", backstage: true },
    DRACULA_CHARACTERS,
  );
  const places = chapterBoard(
    { id: "demo-dracula-locs", name: "Dracula: Locations and Themes", style: "plain", uidPrefix: "drac-locs", backstage: true },
    DRACULA_PLACES,
  );
  const raised = at("The Host");
  const answered = at("Earth Boxes");
  const planted = at("Twenty-Nine Boxes");
  const paid = at("The Last Light");
  const motivation = (id: string, type: string, text: string) => ({ id, type, text });
  return {
    title: "Dracula",
    medium: "Movies",
    description:
      "An original screenplay adaptation planned as a feature film in four acts, a scene heading and a short summary on each card, with notebooks of the people and places.",
    planners: [main, chars, places],
    values: {
      storyQuestions: [
        {
          id: "sq-drac-host",
          text: "What is the Count?",
          type: "central",
          status: "answered",
          notes: "",
          raisedAt: raised.slot,
          boardId: MAIN,
          cardUid: raised.uid,
          stackIdx: null,
          stages: [],
          answeredAt: answered.slot,
          answeredStackIdx: null,
          endCardUid: answered.uid,
          endBoardId: MAIN,
          createdAt: MADE_AT,
        },
      ],
      plantPayoffs: [
        {
          id: "pp-drac-box",
          name: "The last box of earth",
          type: "object",
          status: "paid-off",
          notes: "Every box sealed but one: the one he flees home in.",
          plantedAt: planted.slot,
          boardId: MAIN,
          cardUid: planted.uid,
          stackIdx: null,
          appearances: [],
          payoffAt: paid.slot,
          payoffStackIdx: null,
          endCardUid: paid.uid,
          endBoardId: MAIN,
          createdAt: MADE_AT + 60_000,
        },
      ],
      charProfiles: {
        [DRACULA]: [
          motivation("drac-d1", "what", "A new city to feed on."),
          motivation("drac-d2", "strategy", "Move his earth first, then himself."),
        ],
        [HARKER]: [motivation("drac-h1", "fear", "That what he saw in the castle was madness.")],
        [MINA]: [
          motivation("drac-m1", "what", "Her husband safe, and the record complete."),
          motivation("drac-m2", "fear", "Becoming what hunts them."),
        ],
        [LUCY]: [motivation("drac-l1", "what", "To marry for love.")],
        [VAN_HELSING]: [motivation("drac-v1", "need", "To be believed before it is too late.")],
      },
      charColors: { [DRACULA]: "#7f1d1d", [HARKER]: "#1d4ed8", [MINA]: "#0f766e", [LUCY]: "#db2777", [VAN_HELSING]: "#a16207" },
      charPhotos: { [DRACULA]: examplePicture("dracula/characters/count-dracula.svg") },
    },
  };
}
