// The story-step timeline: the story walked one step at a time, by chapter
// when the board has chapters, else card by card, with each step's summary,
// names, act, stage and Speed, Demand and Tension.

import type { CardKind } from "../../../../planner/model";
import { isStoryStepCard } from "./storyStepCards";
import { stepSynopsis } from "./synopsis";

/** A card's place: the slot's own card (stack null) or a stacked card. */
export interface StepPlace {
  slot: number;
  stack: number | null;
}

/** What the timeline reads of a board. */
export interface TimelineSource {
  /** The chapter names in chapter order. */
  chapters: readonly string[];
  chapterSequence(chapter: string): readonly StepPlace[];
  kindAt(place: StepPlace): CardKind | null;
  isResearch(place: StepPlace): boolean;
  /** Every place outside Orphan Scenes in board order (slot card before its stack), labelled "Scene {label}". */
  boardOrder(): readonly { place: StepPlace; label: string }[];
  /** The names at a place: its characters, or its location in the location version. */
  namesAt(place: StepPlace): readonly string[];
  titleAt(place: StepPlace): string;
  synopsisAt(place: StepPlace): string;
  writingAt(place: StepPlace): string;
  actAt(slot: number): string;
  stageAt(slot: number): string;
  /** Steps from 0 (none) to 3. */
  tensionAt(place: StepPlace): number;
  speedAt(place: StepPlace): number;
  demandAt(place: StepPlace): number;
}

export interface StoryStep {
  /** "Ch {n}" for a chapter, else the scene's label. */
  label: string;
  /** The chapter's name, else the card's title. */
  title: string;
  synopsis: string;
  /** True when the synopsis was taken from the writing. */
  opening: boolean;
  act: string;
  stage: string;
  /** The number of slot cards in the step, at least 1. */
  span: number;
  tension: number | null;
  speed: number | null;
  demand: number | null;
  /** The names at its cards, once each, in the order met. */
  chars: string[];
  /** The pairs of names that share a card, as `pairKey` writes them. */
  pairs: string[];
  cards: StepPlace[];
  cardChars: string[][];
  cardTension: (number | null)[];
}

export interface StoryTimeline {
  kind: "chapters" | "scenes";
  steps: StoryStep[];
  /** Name → index of the first step holding it. */
  firstStep: Map<string, number>;
  /** Pair → index of the first step where the two share a card. */
  firstMeet: Map<string, number>;
}

/** A pair of names: the two in sorted order joined by "|||". */
export function pairKey(a: string, b: string): string {
  return a < b ? `${a}|||${b}` : `${b}|||${a}`;
}

/** The mean of the positive values, or null when there is none. */
function positiveMean(values: readonly number[]): number | null {
  let sum = 0;
  let n = 0;
  for (const v of values) {
    if (v > 0) {
      sum += v;
      n++;
    }
  }
  return n === 0 ? null : sum / n;
}

function stepOf(source: TimelineSource, label: string, title: string | null, cards: StepPlace[]): StoryStep {
  const chars: string[] = [];
  const seen = new Set<string>();
  const pairs = new Set<string>();
  const cardChars: string[][] = [];
  const cardTension: (number | null)[] = [];
  const tensions: number[] = [];
  const speeds: number[] = [];
  const demands: number[] = [];
  for (const place of cards) {
    const at = source.namesAt(place);
    const own = at.length < 2 ? [...at] : [...new Set(at)];
    cardChars.push(own);
    for (const n of own) {
      if (!seen.has(n)) {
        seen.add(n);
        chars.push(n);
      }
    }
    for (let i = 0; i < own.length; i++) for (let j = i + 1; j < own.length; j++) pairs.add(pairKey(own[i], own[j]));
    const t = source.tensionAt(place);
    cardTension.push(t > 0 ? t : null);
    tensions.push(t);
    speeds.push(source.speedAt(place));
    demands.push(source.demandAt(place));
  }
  const { synopsis, opening } = stepSynopsis(cards, source.synopsisAt, source.writingAt);
  const lead = cards.find((p) => p.stack === null) ?? cards[0];
  return {
    label,
    title: title ?? (cards.length > 0 ? source.titleAt(cards[0]) : ""),
    synopsis,
    opening,
    act: lead ? source.actAt(lead.slot) : "",
    stage: lead ? source.stageAt(lead.slot) : "",
    span: Math.max(1, cards.filter((p) => p.stack === null).length),
    tension: positiveMean(tensions),
    speed: positiveMean(speeds),
    demand: positiveMean(demands),
    chars,
    pairs: [...pairs],
    cards,
    cardChars,
    cardTension,
  };
}

/** The timeline: the chapters that hold a card when any does, else every story-step card of the board order. */
export function buildStoryTimeline(source: TimelineSource): StoryTimeline {
  const isStep = (p: StepPlace) => isStoryStepCard(source.kindAt(p)) && !source.isResearch(p);
  const chapters = source.chapters.map((name) => ({ name, places: source.chapterSequence(name) })).filter((c) => c.places.length > 0);
  const steps: StoryStep[] =
    chapters.length > 0
      ? chapters.map((c, i) => stepOf(source, `Ch ${i + 1}`, c.name, c.places.filter(isStep)))
      : source
          .boardOrder()
          .filter((e) => isStep(e.place))
          .map((e) => stepOf(source, e.label, null, [e.place]));
  const firstStep = new Map<string, number>();
  const firstMeet = new Map<string, number>();
  steps.forEach((s, i) => {
    for (const n of s.chars) if (!firstStep.has(n)) firstStep.set(n, i);
    for (const p of s.pairs) if (!firstMeet.has(p)) firstMeet.set(p, i);
  });
  return { kind: chapters.length > 0 ? "chapters" : "scenes", steps, firstStep, firstMeet };
}
