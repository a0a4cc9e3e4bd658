// The library's card records as the pages read them from an answer: every
// member checked, texts as texts, lists as lists of texts, so a view never
// meets a value of the wrong kind.

import { isPlainObject } from "../../kit/json";

/** A technique card, full or slim (the members a slim card lacks are empty). */
export interface TechniqueRecord {
  id: number;
  name: string;
  techniqueNumber: string;
  definition: string;
  categoryName: string;
  storyStage: string;
  craftLens: string;
  lensColor: string | null;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
  powerSuspense: number | null;
  powerEmpathy: number | null;
  powerLogic: number | null;
  difficultyTier: string;
  aliases: string[];
  hookLine: string;
  mechFlow: string;
  examples: string;
  whenToUse: string;
  whenItBreaks: string;
  antidote: string;
  functionalQualities: string[];
  relatedTechniques: { id: number; name: string }[];
}

/** A psychology card, full or slim. */
export interface PsychRecord {
  id: number;
  cardNum: string;
  lensName: string;
  lensColor: string | null;
  level: string;
  title: string;
  subtitle: string;
  thinker: string;
  intensity: string;
  definition: string;
  powerSuspense: number | null;
  powerEmpathy: number | null;
  powerLogic: number | null;
  aliases: string[];
  psychChain: string;
  example: string;
  whenToUse: string[];
  whenNotToUse: string[];
  coreTension: string;
  behaviourUnderPressure: string;
  distortion: string[];
  layers: string;
  generatedBy: string[];
  generates: string[];
}

function text(v: unknown): string {
  if (typeof v === "string") return v;
  return typeof v === "number" && Number.isFinite(v) ? String(v) : "";
}

function wordOrNull(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

function numberOrNull(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

function texts(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x.trim() !== "") : [];
}

function cardId(v: unknown): number | null {
  return typeof v === "number" && Number.isSafeInteger(v) && v >= 0 ? v : null;
}

/** A technique of an answer, or null when it has no card id. */
export function readTechnique(raw: unknown): TechniqueRecord | null {
  if (!isPlainObject(raw)) return null;
  const id = cardId(raw.id);
  if (id === null) return null;
  const related = Array.isArray(raw.relatedTechniques) ? raw.relatedTechniques : [];
  return {
    id,
    name: text(raw.name),
    techniqueNumber: text(raw.techniqueNumber),
    definition: text(raw.definition),
    categoryName: text(raw.categoryName),
    storyStage: text(raw.storyStage),
    craftLens: text(raw.craftLens) || text(raw.lensName),
    lensColor: wordOrNull(raw.lensColor),
    pacingDelta: wordOrNull(raw.pacingDelta),
    cognitiveLoad: wordOrNull(raw.cognitiveLoad),
    powerSuspense: numberOrNull(raw.powerSuspense),
    powerEmpathy: numberOrNull(raw.powerEmpathy),
    powerLogic: numberOrNull(raw.powerLogic),
    difficultyTier: text(raw.difficultyTier),
    aliases: texts(raw.aliases),
    hookLine: text(raw.hookLine),
    mechFlow: text(raw.mechFlow),
    examples: text(raw.examples),
    whenToUse: text(raw.whenToUse),
    whenItBreaks: text(raw.whenItBreaks),
    antidote: text(raw.antidote),
    functionalQualities: texts(raw.functionalQualities),
    relatedTechniques: related.flatMap((r) => {
      const rid = isPlainObject(r) ? cardId(r.id) : null;
      return rid === null ? [] : [{ id: rid, name: text((r as Record<string, unknown>).name) }];
    }),
  };
}

/** A psychology card of an answer, or null when it has no card id. */
export function readPsychCard(raw: unknown): PsychRecord | null {
  if (!isPlainObject(raw)) return null;
  const id = cardId(raw.id);
  if (id === null) return null;
  return {
    id,
    cardNum: text(raw.cardNum),
    lensName: text(raw.lensName),
    lensColor: wordOrNull(raw.lensColor),
    level: text(raw.level),
    title: text(raw.title),
    subtitle: text(raw.subtitle),
    thinker: text(raw.thinker),
    intensity: text(raw.intensity),
    definition: text(raw.definition),
    powerSuspense: numberOrNull(raw.powerSuspense),
    powerEmpathy: numberOrNull(raw.powerEmpathy),
    powerLogic: numberOrNull(raw.powerLogic),
    aliases: texts(raw.aliases),
    psychChain: text(raw.psychChain),
    example: text(raw.example),
    whenToUse: texts(raw.whenToUse),
    whenNotToUse: texts(raw.whenNotToUse),
    coreTension: text(raw.coreTension),
    behaviourUnderPressure: text(raw.behaviourUnderPressure),
    distortion: texts(raw.distortion),
    layers: text(raw.layers),
    generatedBy: texts(raw.generatedBy),
    generates: texts(raw.generates),
  };
}

/** The records of a list answer, in order, those without a card id left out. */
export function readList<T>(raw: unknown, read: (item: unknown) => T | null): T[] {
  return Array.isArray(raw) ? raw.flatMap((item) => read(item) ?? []) : [];
}

/** The items of a text that holds one per line, or null when it has no line break (one paragraph). */
export function lineItems(value: string): string[] | null {
  if (!/[\r\n]/.test(value)) return null;
  return value
    .split(/\r?\n|\r/)
    .map((l) => l.trim())
    .filter((l) => l !== "");
}
