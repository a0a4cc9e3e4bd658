import { describe, expect, it } from "vitest";
import { LINE_CHECK_IDS, type LineCheckId } from "./lineChecks";
import type { LineHit } from "./lineHit";
import { scanLineEdit } from "./scanLineEdit";
import type { LineOptions } from "./scanContext";
import { applyFix, lineOptions, paragraphs } from "./testing/lineFixtures";

const dictionary = new Set(["the", "she", "said", "met", "at", "mill", "dawn"]);
const isWord = (w: string) => dictionary.has(w.toLowerCase());

function scan(text: string, over: Partial<LineOptions> = {}): LineHit[] {
  return scanLineEdit(paragraphs(text), lineOptions(over));
}

function hitFor(text: string, key: string, over: Partial<LineOptions> = {}): LineHit | undefined {
  return scan(text, over).find((h) => h.key === key);
}

describe("the cases an editor would query", () => {
  // [what, text, key, explain begins, text after the fix (null: no fix)]
  const cases: [string, string, string, string, string | null][] = [
    ["a doubled word", "She saw the the house.", "dbl:the", "“the” is typed twice in a row.", "She saw the house."],
    [
      "a full stop before a tag",
      "“Come here.” he said.",
      "dlg:stop-before-tag",
      "The speech runs on into “he said”",
      "“Come here,” he said.",
    ],
    ["an action used as a tag", "“I know,” she smiled.", "dlg:action-tag", "You can’t smile a line. ", "“I know.” She smiled."],
    ["a capital on a tag", "“Wait,” He said.", "dlg:capital-tag", "The tag continues the sentence, so “He”", "“Wait,” he said."],
    ["a mark outside the quote", "Then: “Go home”.", "dlg:outside", "Speech keeps its own punctuation", "Then: “Go home.”"],
    ["a comma after a question mark", "“Why?,” she asked.", "dlg:comma-after-mark", "A question or exclamation mark", "“Why?” she asked."],
    ["no comma before speech", "She said “Go now.”", "dlg:comma-before-speech", "A comma goes between “said”", "She said, “Go now.”"],
    ["no comma into the tag", "“Go now” she said.", "dlg:no-end-punct", "The speech needs a comma", "“Go now,” she said."],
    ["a backwards opening quote", "She said, ”Go now.”", "dlg:backwards-quote", "This quote mark opens the speech", "She said, “Go now.”"],
    ["an elision mark", "“Wait ‘til dawn.”", "dlg:elision:til", "The mark before “til”", "“Wait ’til dawn.”"],
    ["nested double quotes", "“She said “no” to me.”", "dlg:nested", "A quotation inside speech takes single marks", null],
    ["two spaces", "The rain  fell.", "double-space", "Two spaces where one belongs.", "The rain fell."],
    ["a space before a mark", "The rain fell , hard.", "space-before-punct", "A space before the “,”.", "The rain fell, hard."],
    [
      "no space after a sentence",
      "The rain fell.Then it stopped.",
      "missing-space",
      "No space after the end",
      "The rain fell. Then it stopped.",
    ],
    ["a lost bracket", "The rain fell) hard.", "bracket", "A closing bracket with no opening one.", null],
    ["doubled marks", "Who is it??", "clash:??", "“??”: one mark is enough.", "Who is it?"],
    [
      "a small letter after a stop",
      "The rain fell. then it stopped.",
      "lower-after-stop",
      "A new sentence starts",
      "The rain fell. Then it stopped.",
    ],
    ["a lone small i", "Then i ran.", "lower-i", "The word “I” is always a capital.", "Then I ran."],
    ["two dots", "Wait.. no.", "ellipsis-broken", "An ellipsis has three dots, not 2.", "Wait... no."],
    ["a hyphen for a dash", "She ran - fast.", "hyphen-dash", "A hyphen joins words.", "She ran—fast."],
    [
      "no final full stop",
      "The rain fell on the old mill roof",
      "no-final-punct",
      "The paragraph ends without",
      "The rain fell on the old mill roof.",
    ],
    ["a space indent", "  The rain fell.", "space-indent", "Spaces used as an indent", "The rain fell."],
    ["should of", "She should of run.", "slip:should of", "“should of” should be “should have”.", "She should have run."],
    ["alot", "It rained alot.", "slip:alot", "“A lot” is two words.", "It rained a lot."],
    ["more then", "It rained more then ever.", "slip:more then", "A comparison takes “than”", "It rained more than ever."],
    ["a filler word", "It was very cold.", "very", "“very” rarely earns its place.", "It was cold."],
    ["a hedged verb", "She began to run.", "began to", "“began to” softens the action.", null],
    ["an adverb on a tag", "“Go,” she said softly.", "softly", "“softly” tells the reader how", "“Go,” she said."],
    ["a showy tag", "“Go,” she snapped.", "snapped", "“snapped” draws attention to itself.", "“Go,” she said."],
    ["a cliché", "Her heart pounded at the door.", "cliche:heart pounded", "“heart pounded” is a stock phrase.", null],
    [
      "a filter word after a helping verb",
      "She could hear the sea.",
      "hear",
      "“hear” puts the reader one step away. Show what is heard directly.",
      null,
    ],
    ["a showy tag before the speech", "She snapped, “Go.”", "snapped", "“snapped” draws attention", "She said, “Go.”"],
  ];
  it.each(cases)("%s", (_what, text, key, explain, fixed) => {
    const hit = hitFor(text, key);
    expect(hit, `${key} in ${text}`).toBeDefined();
    expect(hit!.explain.startsWith(explain)).toBe(true);
    if (fixed === null) expect(hit!.fix).toBeUndefined();
    else expect(applyFix(text, hit!.fix!)).toBe(fixed);
  });

  it.each([
    ["“had had” is English", "He said he had had enough.", "dbl:had"],
    ["“that that” is English", "She knew that that was wrong.", "dbl:that"],
    ["a filler word inside speech", "“It was very cold,” she said.", "very"],
    ["a slip inside speech", "“You should of seen it,” she said.", "slip:should of"],
    ["of course", "She could of course run.", "slip:could of"],
    ["a full stop after an abbreviation", "She met Mr. smith at dawn.", "lower-after-stop"],
    ["a hedge without a verb after", "It was what she tried to.", "tried to"],
    ["the small i of i.e.", "The mill, i.e. the old one, fell.", "lower-i"],
    ["a comma after an abbreviation", "Bring pens, paper etc., and ink.", "clash:.,"],
    ["a small letter after an ellipsis", "Wait... then it came.", "lower-after-stop"],
    ["“saw to it”", "He saw to it.", "saw"],
    ["a form of seem before “to”", "She seemed to float.", "seemed"],
  ])("not flagged: %s", (_what, text, key) => {
    expect(hitFor(text, key)).toBeUndefined();
  });

  it("keeps the flag's context to 24 characters each side", () => {
    const text = "The long road out of the village ran past the the mill and on to the river in the valley.";
    const hit = hitFor(text, "dbl:the")!;
    expect(hit.ctx).toBe(text.slice(hit.start - 24, hit.end + 24));
  });
});

describe("dialogue around a paragraph", () => {
  it("knows speech that ended the paragraph without a mark", () => {
    expect(hitFor("She turned. “Come here”", "dlg:no-end-punct")?.explain).toBe(
      "The speech ends the paragraph with no full stop, question or exclamation mark.",
    );
  });

  it("counts a quote opened in the paragraph before as open", () => {
    const blocks = paragraphs("“It began at the mill. The water rose all night", "and then it stopped.” She looked away.");
    expect(scanLineEdit(blocks, lineOptions()).filter((h) => h.key === "quote")).toEqual([]);
    const alone = paragraphs("and then it stopped.” She looked away.");
    expect(scanLineEdit(alone, lineOptions()).filter((h) => h.key === "quote")).toHaveLength(1);
  });

  it("flags the second speaker of a paragraph", () => {
    const hit = hitFor("“Go,” Anna said. “No,” said Ben.", "speakers", { names: ["Anna Reyes", "Ben Ode"] });
    expect(hit?.text).toBe("Ben");
    expect(hit?.explain).toBe("Anna and Ben both speak in this paragraph. A new speaker usually starts a new paragraph.");
  });
});

describe("tense in a scene told in the past", () => {
  const past =
    "She was late and they were cold. He had run, she did not. It was dark and they were lost. He had gone, she did stay. It was over and they were done. She had known, she was sure.";
  const cases: [string, string, number][] = [
    ["12 past, then one present verb twice in a sentence", `${past} It is what it is.`, 1],
    ["present verbs in two sentences", `${past} It is late. She is gone.`, 2],
    ["present verbs only in speech", `${past} “It is late,” she said.`, 0],
  ];
  it.each(cases)("%s", (_what, text, n) => {
    expect(scan(text).filter((h) => h.check === "tense")).toHaveLength(n);
  });

  it("needs 12 auxiliaries before it decides", () => {
    expect(scan("She was late and they were cold. It is what it is.").filter((h) => h.check === "tense")).toEqual([]);
  });

  it("leaves headings out of the count and the check", () => {
    const blocks = paragraphs("# It is late", past);
    expect(scanLineEdit(blocks, lineOptions()).filter((h) => h.check === "tense")).toEqual([]);
  });
});

describe("UK and US spelling", () => {
  const cases: [string, "en-GB" | "en-US", string, string | null][] = [
    ["American plural in British", "en-GB", "colors", "colours"],
    ["American -er form in British", "en-GB", "centers", "centres"],
    ["an -er form takes no other ending", "en-GB", "centering", null],
    ["-ize is British too", "en-GB", "realize", null],
    ["British form in American", "en-US", "colour", "color"],
    ["-ise is not American", "en-US", "realise", "realize"],
    ["a capital is kept", "en-GB", "Gray", "Grey"],
  ];
  it.each(cases)("%s", (_what, lang, word, mend) => {
    const text = `The ${word} faded.`;
    const hit = scan(text, { lang }).find((h) => h.check === "spelling");
    if (mend === null) expect(hit).toBeUndefined();
    else expect(applyFix(text, hit!.fix!)).toBe(`The ${mend} faded.`);
  });

  it("names the sides in its explanation", () => {
    expect(hitFor("The color faded.", "spell:color")?.explain).toBe(
      "“color” is the American spelling; your spell check is British English.",
    );
  });
});

describe("name slips", () => {
  it("flags a word one letter off a character's name once a dictionary is there", () => {
    const text = "Then Marhta met Anna at the mill.";
    expect(hitFor(text, "name:Marhta", { names: ["Martha Reyes", "Anna Ode"] })).toBeUndefined();
    const hit = hitFor(text, "name:Marhta", { names: ["Martha Reyes", "Anna Ode"], isWord });
    expect(hit?.explain).toBe("“Marhta” is one letter off your character “Martha”.");
    expect(applyFix(text, hit!.fix!)).toBe("Then Martha met Anna at the mill.");
  });
});

describe("echoes", () => {
  it("flags a distinctive word twice in one sentence", () => {
    const hits = scan("The lantern swung and the lantern went out.").filter((h) => h.check === "echo");
    expect(hits.map((h) => h.explain)).toEqual([
      "“lantern” appears twice in this sentence. Vary one, or cut one.",
      "“lantern” appears twice in this sentence. Vary one, or cut one.",
    ]);
  });

  it("adds an earlier use from before the sentence", () => {
    const hits = scan("The lantern hung by the door. The lantern swung and the lantern went out.").filter((h) => h.check === "echo");
    expect(hits.map((h) => h.explain)).toEqual([
      "“lantern” appears twice in this sentence, and was also used 6 words ago. Vary one, or cut one.",
      "“lantern” appears twice in this sentence, and was also used 10 words ago. Vary one, or cut one.",
    ]);
  });

  it("counts words back across paragraphs, narration only", () => {
    const blocks = paragraphs("The lantern swung.", "“Look out,” she said. Then the lantern went out.");
    const hit = scanLineEdit(blocks, lineOptions()).find((h) => h.check === "echo");
    expect(hit?.block).toBe(1);
    expect(hit?.explain).toBe("“lantern” was used 6 words ago. Vary one, or cut one.");
  });
});

describe("stacked openings", () => {
  it("flags the third sentence in a row on one word, and the run goes on into the next paragraph", () => {
    const blocks = paragraphs("She ran. She fell.", "She rose. She walked.");
    const hits = scanLineEdit(blocks, lineOptions()).filter((h) => h.check === "stacked");
    expect(hits.map((h) => [h.block, h.explain])).toEqual([
      [1, "The third sentence in a row to open with “She”. Vary the rhythm."],
      [1, "The 4th sentence in a row to open with “She”. Vary the rhythm."],
    ]);
  });
});

describe("house style", () => {
  const house = { quotes: "single", ellipsis: "char", dash: "em" } as const;
  it.each([
    ["single quotes", "“Go,” she said.", "house:quotes", null],
    ["the ellipsis character", "Wait... no.", "house:ellipsis", "Wait… no."],
    ["a closed em dash", "She ran – fast.", "house:dash", "She ran—fast."],
  ])("%s", (_what, text, key, fixed) => {
    const hit = hitFor(text, key, { house });
    expect(hit).toBeDefined();
    if (fixed) expect(applyFix(text, hit!.fix!)).toBe(fixed);
    expect(hitFor(text, key)).toBeUndefined();
  });

  it("mends a hyphen for a dash to the house's spaced en dash", () => {
    const hit = hitFor("She ran -- fast.", "hyphen-dash", { house: { quotes: "any", ellipsis: "any", dash: "en" } });
    expect(applyFix("She ran -- fast.", hit!.fix!)).toBe("She ran – fast.");
  });

  it("keeps a beat's ellipses to its usual form", () => {
    const hits = scan("Wait… no… well... fine.").filter((h) => h.key === "ellipsis-mixed");
    expect(hits.map((h) => h.text)).toEqual(["..."]);
  });
});

describe("each check on and off", () => {
  const samples: Record<LineCheckId, [string, Partial<LineOptions>?]> = {
    dialogue: ["“Come here.” he said."],
    speakers: ["“Go,” Anna said. “No,” said Ben.", { names: ["Anna", "Ben"] }],
    mechanics: ["She saw the the house."],
    slips: ["She should of run."],
    names: ["Then Marhta met the others.", { names: ["Martha"], isWord }],
    spelling: ["The color faded."],
    tense: [
      "She was late and they were cold. He had run, she did not. It was dark and they were lost. He had gone, she did stay. It was over and they were done. She had known, she was sure. It is late.",
    ],
    filler: ["It was very cold."],
    filter: ["She saw the mill."],
    echo: ["The lantern swung and the lantern went out."],
    stacked: ["She ran. She fell. She rose."],
    hedge: ["She began to run."],
    tag: ["“Go,” she said softly."],
    cliche: ["Her blood ran cold."],
    house: ["Wait... no.", { house: { quotes: "any", ellipsis: "char", dash: "any" } }],
  };
  it.each(LINE_CHECK_IDS)("%s", (id) => {
    const [text, over = {}] = samples[id];
    expect(scan(text, over).some((h) => h.check === id)).toBe(true);
    expect(scan(text, { ...over, checks: new Set(LINE_CHECK_IDS.filter((c) => c !== id)) }).some((h) => h.check === id)).toBe(false);
  });

  it("drops silenced keys and flags allowed at their place", () => {
    const text = "She saw the the house.";
    const hit = hitFor(text, "dbl:the")!;
    expect(hitFor(text, "dbl:the", { ignore: new Set(["dbl:the"]) })).toBeUndefined();
    expect(hitFor(text, "dbl:the", { allow: new Set([`dbl:the\u0001${hit.ctx}`]) })).toBeUndefined();
    expect(hitFor("He saw the the mill.", "dbl:the", { allow: new Set([`dbl:the\u0001${hit.ctx}`]) })).toBeDefined();
  });
});

describe("clean prose", () => {
  it("raises no flag in a passage an editor would pass", () => {
    const blocks = paragraphs(
      "Martha reached the quay before the ferry did. Gulls argued over a torn net, and a boy ran past with a parcel under his arm.",
      "“You’re late,” Ben said.",
      "“The tide turned early.” She set her bag down. “Did you wait long?”",
      "He shrugged. “Long enough to count the boats twice.”",
      "They stood without speaking while the engine coughed somewhere out in the fog (it always did, in winter) and the water slapped at the stones.",
      "“Mr. Hale sends his regards,” she said at last, “and his apologies.”",
    );
    expect(scanLineEdit(blocks, lineOptions({ names: ["Martha Reyes", "Ben Ode"], isWord: () => true }))).toEqual([]);
  });
});
