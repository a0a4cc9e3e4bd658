// Pride and Prejudice as an example record: a card per chapter in its three
// volumes, the story's movements stacked under the chapters where they
// happen, Darcy's side on a second track, and a notebook board.

import { chapterBoard, chapterCardUid, type ChapterRecord } from "../model/chapterBoard";
import { examplePicture, type StoryExample } from "../model/storyExample";
import { BINGLEY, DARCY, DARCY_SIDE, ELIZABETH, JANE, LYDIA, VOLUMES, WICKHAM, type PrideChapter } from "./prideChapters";

const NOVEL = "demo-pp-novel";
const STEP = "prideAndPrejudiceStory";
const MAIN_TRACK = "Elizabeth's Story";
const SIDE_TRACK = "Darcy's Side";
const VOLUME_NAMES = ["Volume I", "Volume II", "Volume III"];
const VOLUME_COLORS = ["#be185d", "#7c3aed", "#0f766e"];
const MADE_AT = Date.UTC(2024, 0, 15, 9, 0, 0);

/** What a character wants or fears in one chapter, by chapter number (from 1). */
export type ChapterMotivations = Record<number, Record<string, [type: string, text: string][]>>;

const MOTIVATIONS: ChapterMotivations = {
  3: {
    [DARCY]: [["strategy", "Keep apart from a country crowd beneath him."]],
    [ELIZABETH]: [["what", "Enjoy the dance and laugh at whatever deserves it."]],
  },
  16: { [WICKHAM]: [["strategy", "Win sympathy by telling his story first."]] },
  34: {
    [DARCY]: [["what", "Elizabeth, against his own judgement."]],
    [ELIZABETH]: [["what", "Justice for Jane, and for Wickham as she believes."]],
  },
  51: { [LYDIA]: [["what", "To be admired, and married before her sisters."]] },
  58: { [DARCY]: [["need", "To be loved for what he has become."]], [ELIZABETH]: [["need", "To say she was wrong."]] },
};

/** A reference to a chapter's card (movement 0) or to the k-th movement stacked on it. */
export interface MovementRef {
  chapter: number;
  movement: number;
}

/** The chapters in reading order, each with its number, volume and record. */
function chapterList(): { n: number; volume: number; c: PrideChapter }[] {
  return VOLUMES.flatMap((chapters, v) => chapters.map((c) => ({ volume: v, c }))).map((e, i) => ({ ...e, n: i + 1 }));
}

/** Checks the chapters' motivations against their casts; refuses a character not in the chapter. */
export function checkMotivations(casts: ReadonlyMap<number, readonly string[]>, motivations: ChapterMotivations): void {
  for (const [n, byName] of Object.entries(motivations)) {
    const cast = casts.get(Number(n)) ?? [];
    for (const name of Object.keys(byName))
      if (!cast.includes(name)) throw new Error(`${STEP}: ${name} has motivations in chapter ${n} but is not in it`);
  }
}

/** The slot and stack position of a movement; refuses a chapter without it. */
export function movementAt(movements: ReadonlyMap<number, number>, ref: MovementRef): { slot: number; stack: number | null } {
  const count = movements.get(ref.chapter);
  if (count === undefined || ref.movement > count) throw new Error(`${STEP}: chapter ${ref.chapter} has no movement ${ref.movement}`);
  return { slot: ref.chapter - 1, stack: ref.movement === 0 ? null : ref.movement - 1 };
}

/** Pride and Prejudice, checked by its own step. */
export function prideAndPrejudiceStory(): StoryExample {
  const list = chapterList();
  const casts = new Map(list.map(({ n, c }) => [n, c[1]]));
  checkMotivations(casts, MOTIVATIONS);
  const records: ChapterRecord[] = list.map(({ n, volume, c: [place, cast, summary, t, movement] }) => ({
    title: `Chapter ${n}`,
    track: MAIN_TRACK,
    act: VOLUME_NAMES[volume],
    color: VOLUME_COLORS[volume],
    swt: { s: t >= 4 ? "Acceleration" : t <= 2 ? "Deceleration" : "Static", w: t >= 4 ? "High" : t <= 2 ? "Low" : "Medium", t },
    beats: [
      {
        title: summary.split(/[;:.]/)[0],
        prose: summary,
        status: "draft2",
        chars: cast,
        location: place,
        synopsis: summary.split(". ")[0],
      },
      ...(movement ? [{ title: movement, prose: `Movement: ${movement}.`, chars: cast, location: place }] : []),
    ],
  }));
  const side: ChapterRecord[] = DARCY_SIDE.map(([chapter, title, summary]) => ({
    title: `${SIDE_TRACK}: ${title}`,
    track: SIDE_TRACK,
    act: VOLUME_NAMES[list[chapter - 1].volume],
    color: "#1e3a8a",
    beats: [{ title, prose: `Beside chapter ${chapter}. ${summary}`, status: "draft1", chars: [DARCY] }],
  }));
  const board = chapterBoard({ id: NOVEL, name: "Pride and Prejudice", style: "book", uidPrefix: "pp" }, [...records, ...side]);
  // The volumes mark the novel's own track; Darcy's cards carry their chapters' volumes without adding markers after it.
  board.actMarkers = (board.actMarkers ?? []).filter((m) => m < records.length);
  board.slotCharMotivations = board.slotIds.map((_, i) => {
    const byName = MOTIVATIONS[i + 1];
    if (!byName || i >= records.length) return null;
    return Object.fromEntries(
      Object.entries(byName).map(([name, list2]) => [
        name,
        list2.map(([type, text], k) => ({ id: `pp-m${i + 1}-${name.split(" ")[0]}-${k}`, type, text })),
      ]),
    );
  });

  const movements = new Map(list.map(({ n, c }) => [n, c[4] ? 1 : 0]));
  const ref = (chapter: number, movement: number) => {
    const { slot, stack } = movementAt(movements, { chapter, movement });
    return { slot, stack, uid: chapterCardUid("pp", slot, stack === null ? 0 : stack + 1) };
  };
  const raised = ref(3, 1);
  const answered = ref(58, 1);
  const planted = ref(16, 1);
  const paid = ref(35, 1);
  const notebook = chapterBoard({ id: "demo-pp-notebook", name: "Notebook", style: "plain", uidPrefix: "pp-notes", backstage: true }, [
    {
      title: "Money and marriage",
      track: "Notebook",
      act: "Notes",
      color: "#64748b",
      beats: [
        {
          title: "Money and marriage",
          prose: "Who can afford to marry for love, and who cannot: Charlotte, Lydia, Jane and Elizabeth answer differently.",
        },
      ],
    },
    {
      title: "First impressions",
      track: "Notebook",
      act: "Notes",
      color: "#64748b",
      beats: [
        {
          title: "First impressions",
          prose: "Both leads judge at first sight and are wrong; the letter is the hinge that turns Elizabeth.",
        },
      ],
    },
    {
      title: "The family",
      track: "Notebook",
      act: "Notes",
      color: "#64748b",
      beats: [{ title: "The family", prose: "Mrs Bennet's schemes and Mr Bennet's detachment are both failures of care." }],
    },
  ]);
  return {
    title: "Pride and Prejudice",
    medium: "Books",
    description:
      "The courtship planned chapter by chapter across its three volumes, with the turns of the story stacked where they fall and Darcy's unseen part on a track of its own.",
    planners: [board, notebook],
    values: {
      storyQuestions: [
        {
          id: "sq-pp-truly",
          text: "Will Elizabeth and Darcy see each other truly?",
          type: "central",
          status: "answered",
          notes: "",
          raisedAt: raised.slot,
          boardId: NOVEL,
          cardUid: raised.uid,
          stackIdx: raised.stack,
          stages: [],
          answeredAt: answered.slot,
          answeredStackIdx: answered.stack,
          endCardUid: answered.uid,
          endBoardId: NOVEL,
          createdAt: MADE_AT,
        },
      ],
      plantPayoffs: [
        {
          id: "pp-pp-wickham",
          name: "Wickham's story",
          type: "information",
          status: "paid-off",
          notes: "Believed in chapter 16, overturned by the letter in chapter 35.",
          plantedAt: planted.slot,
          boardId: NOVEL,
          cardUid: planted.uid,
          stackIdx: planted.stack,
          appearances: [],
          payoffAt: paid.slot,
          payoffStackIdx: paid.stack,
          endCardUid: paid.uid,
          endBoardId: NOVEL,
          createdAt: MADE_AT + 60_000,
        },
      ],
      charProfiles: {
        [ELIZABETH]: [
          { id: "pp-e1", type: "what", text: "To marry only for love." },
          { id: "pp-e2", type: "lie", text: "That her first judgement of people is sound." },
        ],
        [DARCY]: [
          { id: "pp-d1", type: "what", text: "Elizabeth, and his own good opinion of himself." },
          { id: "pp-d2", type: "fear", text: "Being made ridiculous by her family." },
        ],
        [JANE]: [{ id: "pp-j1", type: "what", text: "Bingley, without ever asking for him." }],
        [BINGLEY]: [{ id: "pp-b1", type: "need", text: "To trust his own feelings over his friend's." }],
        [WICKHAM]: [{ id: "pp-w1", type: "what", text: "Money, by the easiest road." }],
      },
      charColors: {
        [ELIZABETH]: "#be185d",
        [DARCY]: "#1e3a8a",
        [JANE]: "#0ea5e9",
        [BINGLEY]: "#16a34a",
        [WICKHAM]: "#b91c1c",
        [LYDIA]: "#f97316",
      },
      charPhotos: { [ELIZABETH]: examplePicture("pride-and-prejudice/pride-and-prejudice.svg") },
    },
  };
}
