// The story's threads: every plant, story question and piece of knowledge
// raised on a scene row, placed on the rows by position, with its status.
// Plot Threads, Story Health, the dossier and the rail's badge share them.

import type { ArcItem, ArcListsIn } from "../../window/model/reportData";
import type { SceneRow } from "../../window/model/sceneRows";

export type ThreadKind = "pp" | "sq" | "kn";
export type ThreadStatus = "paid" | "dropped" | "open";

export interface Thread {
  id: string;
  name: string;
  type: string;
  kind: ThreadKind;
  /** Row positions. */
  plant: number;
  apps: number[];
  pay: number | null;
  status: ThreadStatus;
}

interface KindRule {
  kind: ThreadKind;
  list: keyof ArcListsIn;
  name: string;
  untitled: string;
  type: (t: string) => string;
  start: string;
  mids: string;
  end: string;
  paid: string;
}

const RULES: readonly KindRule[] = [
  {
    kind: "pp",
    list: "plantPayoffs",
    name: "name",
    untitled: "Untitled plant",
    type: (t) => `Plant · ${t}`,
    start: "plantedAt",
    mids: "appearances",
    end: "payoffAt",
    paid: "paid-off",
  },
  {
    kind: "sq",
    list: "storyQuestions",
    name: "text",
    untitled: "Untitled question",
    type: (t) => `Question · ${t}`,
    start: "raisedAt",
    mids: "stages",
    end: "answeredAt",
    paid: "answered",
  },
  {
    kind: "kn",
    list: "knowledgeItems",
    name: "name",
    untitled: "Untitled knowledge",
    type: (t) => `Knowledge · ${t.replace(/-/g, " ")}`,
    start: "raisedAt",
    mids: "stages",
    end: "resolvedAt",
    paid: "resolved",
  },
];

/** Row position of each slot that is a scene row. */
export function rowPositions(rows: readonly SceneRow[]): Map<number, number> {
  return new Map(rows.map((r, k) => [r.i, k]));
}

const positionOf = (at: unknown, pos: ReadonlyMap<number, number>): number | null =>
  typeof at === "number" ? (pos.get(at) ?? null) : null;

const nameOf = (item: ArcItem, field: string, fallback: string): string => {
  const v = item[field];
  return typeof v === "string" && v.trim() !== "" ? v.trim() : fallback;
};

function threadOf(item: ArcItem, rule: KindRule, pos: ReadonlyMap<number, number>): Thread | null {
  const plant = positionOf(item[rule.start], pos);
  if (plant === null) return null;
  const mids = Array.isArray(item[rule.mids]) ? (item[rule.mids] as unknown[]) : [];
  const status = item.status === rule.paid ? "paid" : rule.kind === "pp" && item.status === "dropped" ? "dropped" : "open";
  return {
    id: `${rule.kind}-${String(item.id ?? "")}`,
    name: nameOf(item, rule.name, rule.untitled),
    type: rule.type(typeof item.type === "string" ? item.type : ""),
    kind: rule.kind,
    plant,
    apps: mids.map((m) => positionOf(m, pos)).filter((p): p is number => p !== null),
    pay: positionOf(item[rule.end], pos),
    status,
  };
}

/** Every thread raised on a scene row, ordered by raised position. */
export function storyThreads(rows: readonly SceneRow[], arcs: ArcListsIn): Thread[] {
  const pos = rowPositions(rows);
  const out: Thread[] = [];
  for (const rule of RULES) {
    for (const item of arcs[rule.list]) {
      if (item === null || typeof item !== "object") continue;
      const t = threadOf(item, rule, pos);
      if (t) out.push(t);
    }
  }
  // A stable sort keeps plants, questions and knowledge in list order within one scene.
  return out.sort((a, b) => a.plant - b.plant);
}

/** Threads still open with no pay-off. */
export function openLoops(threads: readonly Thread[]): Thread[] {
  return threads.filter((t) => t.status === "open" && t.pay === null);
}

/** Threads that resolved. */
export function resolvedThreads(threads: readonly Thread[]): Thread[] {
  return threads.filter((t) => t.status === "paid");
}

/** What an open loop is still waiting for. */
export function loopWaiting(kind: ThreadKind): string {
  if (kind === "pp") return "a plant with no pay-off yet.";
  if (kind === "sq") return "a question with no answer yet.";
  return "knowledge the story has not resolved yet.";
}
