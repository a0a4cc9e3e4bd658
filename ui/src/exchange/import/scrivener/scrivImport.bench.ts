// @vitest-environment jsdom
// A long Scrivener project brought in: 1,500 documents (100 chapter folders of
// 14 scenes, with the cast, places and research), each a few paragraphs of RTF
// with bold and italics, read and built into boards (aim: under 3 s).

import { bench, describe } from "vitest";
import { dialogResult, FIRST_BOARDS, initialChoices } from "./dialogModel";
import { readScrivProject } from "./readScrivProject";
import { scrivBoards } from "./scrivBoards";
import { rtfOf, scrivxOf, type ItemSpec } from "./scrivTesting";

const line = "The harbour light fell across her hands while the {\\b ferry} turned {\\i slowly} toward home\\u8217?s pier.";
const body = rtfOf(Array.from({ length: 4 }, () => `\\pard ${line} ${line}\\par`).join("\n"));

const rtfByUuid: Record<string, string> = {};
let n = 0;
const doc = (title: string): ItemSpec => {
  const id = `D-${++n}`;
  rtfByUuid[id] = body;
  return { id, title };
};
const chapters = Array.from({ length: 100 }, (_, c) => ({
  id: `C-${c}`,
  title: `Chapter ${c + 1}`,
  kids: Array.from({ length: 14 }, (_, s) => doc(`Scene ${s + 1}`)),
}));
const scrivxXml = scrivxOf([
  { id: "DRAFT", type: "DraftFolder", title: "Manuscript", kids: chapters },
  { id: "CAST", title: "Characters", icon: "Characters", kids: Array.from({ length: 50 }, (_, k) => doc(`Person ${k}`)) },
  { id: "PLACES", title: "Places", icon: "Locations", kids: Array.from({ length: 30 }, (_, k) => doc(`Place ${k}`)) },
  { id: "RES", type: "ResearchFolder", title: "Research", kids: Array.from({ length: 20 }, (_, k) => doc(`Note ${k}`)) },
]);

describe("Scrivener import", () => {
  bench("1,500 documents read and built", () => {
    const read = readScrivProject({ name: "Long Book", scrivxXml, rtfByUuid });
    if (!read.ok) throw new Error(read.message);
    const { groups } = read.value;
    scrivBoards(dialogResult(groups, FIRST_BOARDS, initialChoices(groups)), "Long Book");
  });
});
