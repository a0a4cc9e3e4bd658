// The Glass Key as an example record: its board built from the chapters,
// its cast, its arcs tied to cards by chapter and beat title, and the two
// saved views the tour and the guides show.

import { examplePicture, type StoryExample } from "../model/storyExample";
import { chapterBoard, chapterCardUid, ChapterIndex } from "../model/chapterBoard";
import { tagDemoBeatPhrases, tagDemoPhrases } from "../model/buildSteps";
import { CRANE, FELIX, GLASS_KEY_CHAPTERS, HALE, LOTTE, MIRA } from "./glassKeyChapters";

export const GLASS_KEY = "The Glass Key";
const BOARD_ID = "demo-tour-main";
const UIDS = "gk";
// Fixed, so the example opens the same every time.
const MADE_AT = Date.UTC(2024, 0, 15, 9, 0, 0);

interface CardRef {
  slot: number;
  stack: number | null;
  uid: string;
}

/** The Glass Key, finished by its own step; a title it names that the chapters lack stops the build. */
export function glassKeyStory(): StoryExample {
  const index = new ChapterIndex("glassKeyStory", GLASS_KEY_CHAPTERS);
  const at = (chapter: string, beat?: string): CardRef => {
    const { slot, stack } = beat ? index.beat(chapter, beat) : { slot: index.slot(chapter), stack: null };
    return { slot, stack, uid: chapterCardUid(UIDS, slot, stack === null ? 0 : stack + 1) };
  };
  const board = chapterBoard(
    { id: BOARD_ID, name: GLASS_KEY, style: "book", uidPrefix: UIDS, structureArc: "Mystery Structure, with a Moral Arc" },
    GLASS_KEY_CHAPTERS,
  );

  const whoKilled = at("The Locked Workshop", "A Widow at the Door");
  const keyRaised = at("The Locked Workshop", "The Key in His Hand");
  const keyAnswered = at("What the Furnace Kept", "The Slip in the Bow");
  const solved = at("The Glass Breaks", "Box 114");
  const gloves = at("The Locked Workshop", "A Widow at the Door");
  const ledger = at("Ashes and Receipts", "The Ledger");
  const pageGiven = at("The Glass Breaks", "What Mira Keeps");
  const sawLotte = at("The Night of the Fire", "At the Window");
  const toldMira = at("Coming Home", "The Kitchen Table");
  const anchor = (r: CardRef) => ({ boardId: BOARD_ID, cardUid: r.uid, stackIdx: r.stack });

  const storyQuestions = [
    {
      id: "sq-gk-killer",
      text: "Who killed Ansel Brandt?",
      type: "central",
      status: "answered",
      notes: "The widow hires the detective to point her away from herself.",
      raisedAt: whoKilled.slot,
      ...anchor(whoKilled),
      stages: [],
      answeredAt: solved.slot,
      answeredStackIdx: solved.stack,
      endCardUid: solved.uid,
      endBoardId: BOARD_ID,
      createdAt: MADE_AT,
    },
    {
      id: "sq-gk-key",
      text: "What does the glass key open?",
      type: "subplot",
      status: "answered",
      notes: "",
      raisedAt: keyRaised.slot,
      ...anchor(keyRaised),
      stages: [],
      answeredAt: keyAnswered.slot,
      answeredStackIdx: keyAnswered.stack,
      endCardUid: keyAnswered.uid,
      endBoardId: BOARD_ID,
      createdAt: MADE_AT + 60_000,
    },
  ];
  const plantPayoffs = [
    {
      id: "pp-gk-gloves",
      name: "Gloves on a warm night",
      type: "information",
      status: "paid-off",
      notes: "Lotte hides the screwdriver's marks on her hands.",
      plantedAt: gloves.slot,
      ...anchor(gloves),
      appearances: [],
      payoffAt: sawLotte.slot,
      payoffStackIdx: sawLotte.stack,
      endCardUid: sawLotte.uid,
      endBoardId: BOARD_ID,
      createdAt: MADE_AT + 120_000,
    },
    {
      id: "pp-gk-ledger",
      name: "The ledger page in Mira's coat",
      type: "object",
      status: "paid-off",
      notes: "What she keeps back, and finally gives up.",
      plantedAt: ledger.slot,
      ...anchor(ledger),
      appearances: [],
      payoffAt: pageGiven.slot,
      payoffStackIdx: pageGiven.stack,
      endCardUid: pageGiven.uid,
      endBoardId: BOARD_ID,
      createdAt: MADE_AT + 180_000,
    },
  ];
  const knowledgeItems = [
    {
      id: "kn-gk-witness",
      name: "Felix saw Lotte leave the workshop",
      type: "hidden-context",
      status: "resolved",
      notes: "The reader learns it before Mira does.",
      raisedAt: sawLotte.slot,
      ...anchor(sawLotte),
      stages: [],
      resolvedAt: toldMira.slot,
      resolvedStackIdx: toldMira.stack,
      endCardUid: toldMira.uid,
      endBoardId: BOARD_ID,
      createdAt: MADE_AT + 240_000,
    },
  ];

  tagDemoPhrases(board, [
    { slot: gloves.slot, noteId: "pp-gk-gloves", phrase: "kept her gloves on", type: "plant" },
    { slot: ledger.slot, noteId: "pp-gk-ledger", phrase: "put it in the lining of her coat", type: "plant" },
  ]);
  tagDemoBeatPhrases(board, [
    { slot: keyRaised.slot, beat: keyRaised.stack ?? -1, noteId: "sq-gk-key", phrase: "Fits nothing in the building", type: "sq" },
  ]);

  const motivation = (id: string, type: string, text: string) => ({ id, type, text });
  const charProfiles = {
    [MIRA]: [
      motivation("gk-m1", "what", "To close the case without anyone she loves in it."),
      motivation("gk-m2", "need", "To stop covering for her brother."),
      motivation("gk-m3", "lie", "That keeping quiet is the same as keeping someone safe."),
    ],
    [FELIX]: [
      motivation("gk-f1", "fear", "Being believed guilty because he owes money."),
      motivation("gk-f2", "what", "To pay Brandt back before he is found out."),
    ],
    [LOTTE]: [
      motivation("gk-l1", "what", "Her husband's estate, and her secret kept."),
      motivation("gk-l2", "strategy", "Hire a detective who will find the apprentice."),
    ],
    [CRANE]: [motivation("gk-c1", "what", "Debts paid on time and no police in the Harbour Club.")],
    [HALE]: [motivation("gk-h1", "need", "A closed file and one honest friend.")],
  };
  const charBios = {
    [MIRA]: "A private detective in a harbour city who is impolite on principle and loyal past reason.",
    [FELIX]: "Mira's younger half-brother, apprentice to the glassmaker, in debt and in over his head.",
    [LOTTE]: "The glassmaker's widow. Wears gloves.",
    [CRANE]: "Lends money from a table at the back of the Harbour Club.",
    [HALE]: "A tired police inspector who has known Mira for years and tells her nothing, often.",
  };
  const charColors = { [MIRA]: "#0ea5e9", [FELIX]: "#6366f1", [LOTTE]: "#dc2626", [CRANE]: "#0f766e", [HALE]: "#78716c" };
  const portrait = (file: string) => examplePicture(`the-glass-key/characters/${file}.svg`);
  const charPhotos = { [MIRA]: portrait("mira-kessler"), [FELIX]: portrait("felix-arden"), [LOTTE]: portrait("lotte-brandt") };

  const view = (id: string, name: string, caseHidden: boolean) => ({
    id,
    name,
    boardId: BOARD_ID,
    boardName: GLASS_KEY,
    tracks: { "Mira's Case": { height: "full", hidden: caseHidden }, "Felix's Thread": { height: "full", hidden: false } },
    newTrackPolicy: "show",
    createdAt: MADE_AT,
  });

  return {
    title: GLASS_KEY,
    medium: "Books",
    description:
      "An original short noir: a detective, a locked workshop and a key made of glass, told on two tracks, with its beats stacked under each chapter and the case's questions, clues and secrets tied to the cards.",
    planners: [board],
    values: {
      storyQuestions,
      plantPayoffs,
      knowledgeItems,
      charProfiles,
      charBios,
      charColors,
      charPhotos,
      savedViews: [view("sv-gk-felix", "Felix's Thread Only", true), view("sv-gk-both", "Side by Side", false)],
      defaultViewId: "sv-gk-both",
    },
  };
}
