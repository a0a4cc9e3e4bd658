// Hamlet as an example record: the play's board with a summary on each scene
// card, the king's counter-plot as a notebook board beside it, and notebooks
// of characters and of places and themes.

import { chapterBoard, chapterCardUid, ChapterIndex } from "../model/chapterBoard";
import { examplePicture, type StoryExample } from "../model/storyExample";
import {
  CHARACTER_NOTES,
  CLAUDIUS,
  COUNTER_PLOT,
  GERTRUDE,
  HAMLET,
  HAMLET_SCENES,
  HORATIO,
  LAERTES,
  OPHELIA,
  PLACE_NOTES,
  POLONIUS,
} from "./hamletScenes";

const PLAY = "demo-hamlet-play";
const MADE_AT = Date.UTC(2024, 0, 15, 9, 0, 0);

/** Hamlet; a scene title its arcs name that the play lacks stops the build. */
export function hamletStory(): StoryExample {
  const index = new ChapterIndex("hamletStory", HAMLET_SCENES);
  const at = (scene: string) => {
    const slot = index.slot(scene);
    return { slot, uid: chapterCardUid("ham", slot) };
  };
  const play = chapterBoard({ id: PLAY, name: "Hamlet", style: "play", uidPrefix: "ham" }, HAMLET_SCENES);
  const court = chapterBoard(
    { id: "demo-ham-court", name: "The Court's Counter-Plot", style: "plain", uidPrefix: "ham-court", backstage: true },
    COUNTER_PLOT,
  );
  const chars = chapterBoard(
    { id: "demo-hamlet-chars", name: "Hamlet: Characters", style: "plain", uidPrefix: "ham-chars", backstage: true },
    CHARACTER_NOTES,
  );
  const places = chapterBoard(
    { id: "demo-hamlet-locs", name: "Hamlet: Locations and Themes", style: "plain", uidPrefix: "ham-locs", backstage: true },
    PLACE_NOTES,
  );

  const arc = (kind: "sq" | "pp" | "kn", id: string, name: string, type: string, status: string, from: string, to: string, k: number) => {
    const a = at(from);
    const b = at(to);
    const fields = {
      sq: ["raisedAt", "answeredAt", "answeredStackIdx"],
      pp: ["plantedAt", "payoffAt", "payoffStackIdx"],
      kn: ["raisedAt", "resolvedAt", "resolvedStackIdx"],
    }[kind];
    return {
      id,
      [kind === "sq" ? "text" : "name"]: name,
      type,
      status,
      notes: "",
      [fields[0]]: a.slot,
      boardId: PLAY,
      cardUid: a.uid,
      stackIdx: null,
      [kind === "pp" ? "appearances" : "stages"]: [],
      [fields[1]]: b.slot,
      [fields[2]]: null,
      endCardUid: b.uid,
      endBoardId: PLAY,
      createdAt: MADE_AT + k * 60_000,
    };
  };

  const motivation = (id: string, type: string, text: string) => ({ id, type, text });
  const charProfiles = {
    [HAMLET]: [
      motivation("ham-h1", "what", "To avenge his father without becoming what he hates."),
      motivation("ham-h2", "need", "Certainty, before he will act."),
      motivation("ham-h3", "fear", "That the ghost is a devil sent to damn him."),
    ],
    [CLAUDIUS]: [
      motivation("ham-c1", "what", "To keep the crown and the queen."),
      motivation("ham-c2", "ghosts", "He murdered his brother."),
    ],
    [GERTRUDE]: [motivation("ham-g1", "what", "Peace between her husband and her son.")],
    [OPHELIA]: [motivation("ham-o1", "need", "To be allowed her own heart.")],
    [POLONIUS]: [motivation("ham-p1", "strategy", "Find the truth by listening where he is not seen.")],
    [LAERTES]: [motivation("ham-l1", "what", "Revenge for his father and sister, at any price.")],
    [HORATIO]: [motivation("ham-ho1", "what", "To see his friend safe, and to tell the truth after.")],
  };

  return {
    title: "Hamlet",
    medium: "Theatre",
    description:
      "The tragedy planned as a five-act play, one card per scene with a short summary, beside a notebook of the king's counter-plot and notebooks of its people and places.",
    planners: [play, court, chars, places],
    values: {
      storyQuestions: [
        arc(
          "sq",
          "sq-ham-ghost",
          "Is the ghost telling the truth?",
          "central",
          "answered",
          "I.5 The Ghost's Charge",
          "III.2 The Play Within the Play",
          0,
        ),
      ],
      plantPayoffs: [arc("pp", "pp-ham-cup", "The poisoned cup", "object", "paid-off", "IV.7 The Poisoned Foil", "V.2 The Duel", 1)],
      knowledgeItems: [
        arc(
          "kn",
          "kn-ham-letters",
          "The letters order Hamlet's death",
          "hidden-context",
          "resolved",
          "IV.3 Sent to England",
          "V.2 The Duel",
          2,
        ),
      ],
      charProfiles,
      charColors: {
        [HAMLET]: "#1e293b",
        [CLAUDIUS]: "#b91c1c",
        [GERTRUDE]: "#a21caf",
        [OPHELIA]: "#0284c7",
        [POLONIUS]: "#a16207",
        [LAERTES]: "#15803d",
        [HORATIO]: "#475569",
      },
      charPhotos: { [HAMLET]: examplePicture("hamlet/characters/hamlet.svg") },
    },
  };
}
