// The reports' numbers on a 250,000-word book: gathering the scene rows once
// per board change, then each report's figures as a rail switch asks for them.

import { bench, describe } from "vitest";
import type { Board } from "../../../../planner/model";
import { storyHealth } from "../../health/model";
import {
  developmentDossier,
  chaptersWords,
  compareDrafts,
  currentDraft,
  draftProgress,
  locationUsage,
  readDraft,
  storyChronology,
} from "../../manuscript/model";
import {
  craftDeployment,
  readerExperience,
  characterGravity,
  characterWeights,
  presenceInsights,
  readerDebt,
  sensorySignature,
  storyThreads,
  structureFit,
} from "../../story/model";
import { reportData } from "./reportData";
import { senseDensities } from "./senseDensities";

const SLOTS = 600;
const WORDS_PER_SLOT = Math.ceil(250_000 / SLOTS);
const VOCAB = ["quay", "tide", "rope", "she", "counted", "the", "bells", "and", "waited", "under", "grey", "gulls"];
const each = <T>(f: (i: number) => T) => Array.from({ length: SLOTS }, (_, i) => f(i));
const prose = (s: number) => `<p>${Array.from({ length: WORDS_PER_SLOT }, (_, i) => VOCAB[(s * 3 + i * 5) % VOCAB.length]).join(" ")}.</p>`;

const board = {
  id: "big",
  name: "Big",
  slotIds: each((i) => (i % 5 === 0 ? -1 : i + 1)),
  notes: each(prose),
  titles: each((i) => `Scene ${i + 1} at the quay`),
  statuses: each((i) => (i % 3 === 0 ? "done" : "draft2")),
  sceneChars: each((i) => [`Person ${i % 40}`, `Person ${(i * 7) % 40}`]),
  slotPovChars: each((i) => `Person ${i % 5}`),
  slotLocations: each((i) => `Place ${i % 30}`),
  slotDates: each((i) => `2031-${String(1 + (i % 12)).padStart(2, "0")}-${String(1 + (i % 28)).padStart(2, "0")}`),
  guideCurve: each((i) => Math.abs(Math.sin(i / 40))),
  scenePurposes: each((i) => (i % 2 ? { goal: "g", conflict: "c", outcome: "o" } : null)),
  chapterTitles: each((i) => (i % 100 === 0 ? `Part ${i / 100 + 1}` : null)),
  actMarkers: [150, 300, 450],
  targetWordCount: 300_000,
  targetDeadline: "2031-12-31",
  wordHistory: Object.fromEntries(
    Array.from({ length: 200 }, (_, d) => [new Date(Date.UTC(2031, 0, 1 + d)).toISOString().slice(0, 10), d * 1000]),
  ),
} as unknown as Board;

const arcs = {
  plantPayoffs: each((i) => ({
    id: `p${i}`,
    name: `Plant ${i}`,
    plantedAt: i,
    payoffAt: i % 3 ? i + 20 : null,
    status: i % 3 ? "paid-off" : "open",
  })),
  storyQuestions: each((i) => ({ id: `q${i}`, text: `Q ${i}`, raisedAt: i, answeredAt: i + 5, status: "answered" })),
  knowledgeItems: [],
};

const data = reportData({
  board,
  arcs,
  characters: each((i) => `Person ${i % 40}`),
  senses: senseDensities(board),
  cardOf: (k) => ({
    id: k,
    name: `Move ${k % 9}`,
    categoryName: `Family ${k % 3}`,
    pacingDelta: "Static",
    cognitiveLoad: "High",
    powerSuspense: 3,
  }),
});
const savedText = JSON.stringify({ planners: [board], plantPayoffs: arcs.plantPayoffs, storyQuestions: arcs.storyQuestions });

describe("reports on 250,000 words", () => {
  bench("scene rows and acts (once per board change)", () => void reportData({ board, arcs, characters: [] }));
  bench("sense densities (once per board change)", () => void senseDensities(board));
  bench("Sensory Signature", () => void sensorySignature(data.rows, data.senses));
  bench("Story Health", () => void storyHealth(data));
  bench("Plot Threads", () => void storyThreads(data.rows, data.arcs));
  bench("Reader Debt", () => void readerDebt(data.rows, data.arcs));
  bench("Character Presence", () => void presenceInsights(data.rows, characterWeights(data.rows).slice(0, 14)));
  bench("Character Gravity", () => void characterGravity(data.rows));
  bench("Structure vs Template", () => void structureFit(data.rows, "stc"));
  bench("Chapters & Word Count", () => void chaptersWords(data));
  bench("Location Usage", () => void locationUsage(data.rows));
  bench("Story Chronology", () => void storyChronology(data.board, data.rows));
  bench("Reader Experience", () => void readerExperience(data));
  bench("Craft Deployment", () => void craftDeployment(data.rows, data.techniques));
  bench("Development Dossier", () => void developmentDossier(data));
  bench("Draft Progress", () => void draftProgress(data.board));
  bench(
    "Draft Comparison (read and compare the saved text)",
    () => void compareDrafts(readDraft(savedText)!, currentDraft(data.rows, data.arcs)),
  );
});
