import { describe, expect, it } from "vitest";
import {
  againstPlan,
  goalSwt,
  measureDemands,
  measureSpeeds,
  knownNamesOf,
  measuredCards,
  planCardsOf,
  nameKeys,
  planRow,
  proseStats,
  ProseMeasurer,
  ProseStatsCache,
  sentencesOf,
  type KnownName,
  type Measured,
  type MeasuredCard,
  type PlanCard,
  type ProseStats,
} from ".";
import type { Board, CardData } from "../../../../planner/model";

const NO_KEYS = nameKeys([]);

/** Prose of `sentences` sentences of `each` plain words. */
function prose(sentences: number, each: number): string {
  return Array.from({ length: sentences }, () => `${"word ".repeat(each - 1)}word.`).join(" ");
}

const stats = (avgSentence: number, words: number, names = 0): ProseStats => ({
  words,
  sentences: Math.max(1, Math.round(words / avgSentence)),
  avgSentence,
  names: Array.from({ length: names }, (_, i) => `N${i}`),
});

describe("sentences", () => {
  it.each([
    { text: "Mr. Quell said no.", sentences: ["Mr Quell said no."] },
    { text: "“Go!” she said. He went…", sentences: ["“Go!”", "she said.", "He went…"] },
    { text: "Wait?! (Not now.) Then", sentences: ["Wait?!", "(Not now.)", "Then"] },
    { text: "Dr. and Mrs. Vell arrived at St. Anne's.", sentences: ["Dr and Mrs Vell arrived at St Anne's."] },
    { text: "... !!! ", sentences: [] },
    { text: "No. 5 was empty. Ch. 2 begins", sentences: ["No 5 was empty.", "Ch 2 begins"] },
  ])("$text", ({ text, sentences }) => {
    expect(sentencesOf(text)).toEqual(sentences);
  });
});

describe("prose statistics", () => {
  it("gives none below 40 words and reads 40", () => {
    expect(proseStats([prose(3, 13)], NO_KEYS)).toBeNull();
    expect(proseStats([prose(4, 10)], NO_KEYS)).toMatchObject({ words: 40, sentences: 4, avgSentence: 10 });
  });

  it("counts words across paragraphs with apostrophes inside them", () => {
    const s = proseStats(["It’s Ana's turn, isn't it?", prose(4, 9)], NO_KEYS);
    expect(s).toMatchObject({ words: 41, sentences: 5 });
  });
});

describe("names in prose", () => {
  const filler = prose(4, 10);
  const namesOf = (text: string, known: KnownName[] = []) => proseStats([text, filler], nameKeys(known))!.names;
  const mara: KnownName = { name: "Mara Quell", aliases: [] };
  const tobin: KnownName = { name: "Tobin Quell", aliases: [] };

  it.each([
    { why: "a last name finds its owner", text: "Quell waited.", known: [mara], names: ["Mara Quell"] },
    { why: "a shared last name counts as itself", text: "Quell waited.", known: [mara, tobin], names: ["Quell"] },
    { why: "the longest form wins at one place", text: "At last Mara Quell came.", known: [mara, tobin], names: ["Mara Quell"] },
    {
      why: "an alias finds its owner",
      text: "We saw the Widow there.",
      known: [{ name: "Edda Marn", aliases: ["the Widow"] }],
      names: ["Edda Marn"],
    },
    { why: "a new name inside a sentence counts", text: "Then Mara spoke.", known: [], names: ["Mara"] },
    { why: "a sentence's first word does not", text: "Mara spoke.", known: [], names: [] },
    { why: "stop words never count", text: "And so Then He said Thank you.", known: [], names: [] },
    { why: "a possessive is read as its name", text: "It was Tobin’s coat and Tobin's hat.", known: [], names: ["Tobin"] },
    { why: "a word after a quote mark is speech", text: "She said “Stop” twice.", known: [], names: [] },
    { why: "a word of a known name is no new name", text: "Yes, Mara Quell and Quell's dog.", known: [mara], names: ["Mara Quell"] },
    {
      why: "a short last word is no key",
      text: "Ann came. Later Lee left.",
      known: [{ name: "Ann Lee", aliases: [] }],
      names: ["Ann Lee", "Lee"],
    },
  ])("$why", ({ text, known, names }) => {
    expect(namesOf(text, known)).toEqual(names);
  });

  it.each([
    { name: "Mr. Quell", text: "So Mr. Quell came.", names: ["Mr. Quell"] },
    { name: "Mr. Quell", text: "Then Mrs Vell came.", names: ["Vell"] },
    { name: "A.J.", text: "Then AxJx left, and later A.J. came.", names: ["A.J."] },
    { name: "(Ana)", text: "So Ana waited.", names: ["Ana"] },
    { name: "Zoë+", text: "So Zoë came, and Zoëlle, and Zoë+ too.", names: ["Zoë+"] },
    { name: "[a-z]*", text: "Nothing but words here.", names: [] },
  ])("a name full of pattern signs ($name) is found only as written", ({ name, text, names }) => {
    expect(namesOf(text, [{ name, aliases: [] }])).toEqual(names);
  });
});

describe("measured speed", () => {
  it("reads the same length twice as change 0, step 2", () => {
    const [first, second] = measureSpeeds([stats(10, 100), stats(10, 100)]);
    expect(first).toBeNull();
    expect(second).toMatchObject({ step: 2, change: 0 });
  });

  it("steps by half the middle change", () => {
    // Changes 0, ln 2, −ln 2: the threshold is ln 2 ÷ 2.
    const speeds = measureSpeeds([stats(10, 100), stats(10, 100), stats(20, 100), stats(10, 100)]);
    expect(speeds.map((s) => s?.step ?? null)).toEqual([null, 2, 1, 3]);
    expect(speeds[2]).toMatchObject({ sentenceBefore: 10, sentenceNow: 20, wordsBefore: 100, wordsNow: 100 });
  });

  it.each([
    { why: "a longer scene pulls the same way", now: stats(20, 400), change: Math.log(2) + 0.5 * Math.log(4) },
    { why: "a shorter scene does not pull against", now: stats(20, 50), change: Math.log(2) },
  ])("$why", ({ now, change }) => {
    expect(measureSpeeds([stats(10, 100), now])[1]!.change).toBeCloseTo(change, 10);
  });
});

describe("measured demand", () => {
  it("needs six measured cards", () => {
    expect(measureDemands([0, 1, 2, 3, 4].map((n) => stats(10, 100, n)))).toEqual([null, null, null, null, null]);
  });

  it("places six cards among the thirds", () => {
    const got = measureDemands([5, 0, 1, 2, 3, 4].map((n) => stats(10, 100, n)));
    expect(got.map((d) => d!.step)).toEqual([3, 1, 1, 2, 2, 2]);
    expect(got[0]).toMatchObject({ names: 5, typicalLow: 2, typicalHigh: 4 });
  });
});

function board(notes: string[], extra: Partial<Board> = {}): Board {
  return {
    id: "b",
    name: "B",
    slotIds: notes.map(() => 5),
    slotUids: notes.map((_, i) => `u${i}`),
    notes,
    ...extra,
  } as Board;
}

describe("cards measured", () => {
  it.each([
    { why: "a Novel board reads every story card", extra: {}, uids: ["u0", "u1", "u2"] },
    { why: "a screenplay board reads none", extra: { writingStyle: "script" }, uids: [] },
    { why: "a backstage board reads none", extra: { backstage: true }, uids: [] },
    { why: "research cards are left out", extra: { slotModes: ["research", null, null] }, uids: ["u1", "u2"] },
    { why: "Chapter Headers and Note/List cards are left out", extra: { slotIds: [-2, 5, -9] }, uids: ["u1"] },
    { why: "cards without a uid are left out", extra: { slotUids: [null, "u1", ""] }, uids: ["u1"] },
  ])("$why", ({ extra, uids }) => {
    expect(measuredCards(board(["a", "b", "c"], extra as Partial<Board>)).map((c) => c.uid)).toEqual(uids);
  });

  it("reads a stack after its slot card", () => {
    const b = board(["a", "b"], { slotStacks: [[7, 8], null], stackUids: [["s0", "s1"], null], stackNotes: [["x", "y"], null] });
    expect(measuredCards(b).map((c) => [c.uid, c.note])).toEqual([
      ["u0", "a"],
      ["s0", "x"],
      ["s1", "y"],
      ["u1", "b"],
    ]);
  });
});

describe("the measurer", () => {
  const cards = (notes: string[]): MeasuredCard[] => notes.map((note, i) => ({ uid: `u${i}`, slot: i, stack: null, note }));

  it("skips a 39-word card and compares the next with the one before", () => {
    const m = new ProseMeasurer((note) => [note]).measure(cards([prose(4, 10), prose(3, 13), prose(2, 20)]), []);
    expect([...m.keys()]).toEqual(["u0", "u2"]);
    expect(m.get("u2")!.speed).toMatchObject({ sentenceBefore: 10, sentenceNow: 20 });
  });

  it("reads again only the note that changed, and everything when the names change", () => {
    const measurer = new ProseMeasurer((note) => [note]);
    const notes = Array.from({ length: 8 }, (_, i) => prose(4, 10 + i));
    measurer.measure(cards(notes), []);
    expect(measurer.reads).toBe(8);
    measurer.measure(cards(notes), []);
    expect(measurer.reads).toBe(8);
    notes[3] = notes[3] + " One more word.";
    measurer.measure(cards(notes), []);
    expect(measurer.reads).toBe(9);
    measurer.measure(cards(notes), [{ name: "Mara", aliases: [] }]);
    expect(measurer.reads).toBe(17);
  });

  it("leaves screenplay paragraphs of a note out", () => {
    const note = `<p class="s-action">${prose(5, 10)}</p><p>${prose(4, 10)}</p>`;
    const m = new ProseMeasurer().measure(cards([note]), []);
    expect(m.get("u0")?.stats.words).toBe(40);
  });
});

describe("against the plan", () => {
  const measured = (speed: 1 | 2 | 3 | null, demand: 1 | 2 | 3 | null): Measured =>
    ({
      stats: stats(10, 100),
      speed: speed === null ? null : { step: speed },
      demand: demand === null ? null : { step: demand },
    }) as Measured;
  const card = (over: Partial<PlanCard>): PlanCard => ({
    uid: "u1",
    slot: 2,
    stack: null,
    label: "Scene 03",
    title: "The ferry",
    pacingDelta: null,
    cognitiveLoad: null,
    ...over,
  });
  const find = (c: PlanCard, m: Measured) =>
    againstPlan([c], new Map([["u1", m]])).map((f) => [f.measure, f.planned, f.measured, planRow(f).text]);

  it.each([
    { plan: { pacingDelta: "Acceleration" }, reads: measured(2, null), found: [] },
    { plan: { pacingDelta: "Acceleration" }, reads: measured(1, null), found: [["S", 3, 1, "Planned to speed up, reads slower"]] },
    { plan: { pacingDelta: "Deceleration" }, reads: measured(3, null), found: [["S", 1, 3, "Planned to slow down, reads faster"]] },
    { plan: { cognitiveLoad: "Low" }, reads: measured(null, 3), found: [["W", 1, 3, "Planned light, reads heavy"]] },
    { plan: { cognitiveLoad: "High" }, reads: measured(null, 1), found: [["W", 3, 1, "Planned heavy, reads light"]] },
    { plan: { cognitiveLoad: "Medium" }, reads: measured(null, 1), found: [] },
    { plan: {}, reads: measured(1, 3), found: [] },
    { plan: { pacingDelta: "Static", cognitiveLoad: "Low" }, reads: measured(null, null), found: [] },
  ])("$plan against $reads.speed/$reads.demand", ({ plan, reads, found }) => {
    expect(find(card(plan), reads)).toEqual(found);
  });

  it("shows High and Low, and Untitled for a card without a title", () => {
    const [f] = againstPlan([card({ pacingDelta: "Acceleration", title: "  " })], new Map([["u1", measured(1, null)]]));
    expect(f).toMatchObject({ title: "Untitled", label: "Scene 03", slot: 2 });
    expect(planRow(f!)).toMatchObject({ measureName: "Speed", planned: "High", reads: "Low" });
  });

  it("makes the reading the goal, keeping the scene's other own values", () => {
    const b = { slotSwt: [null, null, { w: "High", t: 4 }] } as unknown as Board;
    const f = { uid: "u1", measure: "S", planned: 3, measured: 1, slot: 2, stack: null, label: "", title: "" } as const;
    expect(goalSwt(b, f)).toEqual({ s: "Deceleration", w: "High", t: 4 });
    expect(goalSwt(b, { ...f, measure: "W", planned: 1, measured: 3, slot: 0 })).toEqual({ w: "High" });
    expect(goalSwt(b, { ...f, stack: 0 })).toBeNull();
  });
});

describe("the reading cache", () => {
  it("is emptied when it grows past 4,000 readings", () => {
    const cache = new ProseStatsCache();
    const read = () => [] as string[];
    for (let i = 0; i <= 4000; i++) cache.get("k", `note ${i}`, NO_KEYS, read);
    expect(cache.size).toBe(4001);
    cache.get("k", "one more", NO_KEYS, read);
    expect(cache.size).toBe(1);
    cache.get("k", "one more", NO_KEYS, read);
    expect(cache.reads).toBe(4002);
  });
});

describe("known names", () => {
  it("lists characters by code units with their bios' aliases, places, then objects", () => {
    const boards = [
      { sceneChars: [["Zed", "anna"], null], stackChars: [[["Bo"]], null], slotLocations: ["quay", null] },
      { sceneChars: [["Zed", " "]], slotLocations: ["Harbour"], stackLocations: [[["attic"]]] },
    ] as unknown as Board[];
    const known = knownNamesOf({
      boards,
      extraChars: ["Cy"],
      locationNames: ["Bell Tower"],
      charBios: { Bo: { "also-called": "the boy; Bobby, " }, Zed: "an older bio kept as text" },
      objects: [
        { name: "the brass key", aka: ["the key"] },
        { name: "", aka: ["nothing"] },
      ],
    });
    expect(known).toEqual([
      { name: "Bo", aliases: ["the boy", "Bobby"] },
      { name: "Cy", aliases: [] },
      { name: "Zed", aliases: [] },
      { name: "anna", aliases: [] },
      { name: "attic", aliases: [] },
      { name: "Bell Tower", aliases: [] },
      { name: "Harbour", aliases: [] },
      { name: "quay", aliases: [] },
      { name: "the brass key", aliases: ["the key"] },
    ]);
  });
});

describe("the plan of measured cards", () => {
  it("takes a slot card's words in force and a stacked card's technique", () => {
    const b = { slotIds: [5], slotStacks: [[7, 8]], stackTitles: [[null, "Aside"]] } as unknown as Board;
    const data = [{ title: "", kindName: "Cold Open", speed: "Static", demand: "High" }] as unknown as CardData[];
    const measured: MeasuredCard[] = [
      { uid: "a", slot: 0, stack: null, note: "" },
      { uid: "b", slot: 0, stack: 0, note: "" },
      { uid: "c", slot: 0, stack: 1, note: "" },
    ];
    const plans = planCardsOf(
      b,
      measured,
      data,
      (kind) => ({ name: `Technique ${kind}`, pacingDelta: "Acceleration" }),
      (s, j) => (j === null ? `Scene 0${s}` : `Scene 0${s}.${j + 1}`),
    );
    expect(plans.map((p) => [p.label, p.title, p.pacingDelta, p.cognitiveLoad])).toEqual([
      ["Scene 00", "Cold Open", "Static", "High"],
      ["Scene 00.1", "Technique 7", "Acceleration", undefined],
      ["Scene 00.2", "Aside", "Acceleration", undefined],
    ]);
  });
});
