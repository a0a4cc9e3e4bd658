// One node of a package's binder, and the fixed tables its metadata uses.

import { normStatus, statusIsDone } from "../../planner/model";
import type { RtfPara } from "./scrivRtf";

export type BinderType = "DraftFolder" | "Folder" | "Text" | "ResearchFolder" | "TrashFolder";

export interface BinderMeta {
  location?: string;
  storydate?: string;
  chapter?: string;
}

export interface BinderItem {
  uuid: string;
  type: BinderType;
  title: string;
  text: RtfPara[];
  synopsis: string | null;
  notes: RtfPara[];
  compile: boolean;
  keywords: string[];
  status: string | null;
  label: "Research" | null;
  icon: string | null;
  meta: BinderMeta;
  children: BinderItem[];
}

/** The statuses a package offers, their ids in order. */
export const SCRIV_STATUSES = ["To Do", "In Progress", "First Draft", "Revised Draft", "Final Draft", "Done"] as const;
export const SCRIV_LABELS = ["Research"] as const;
export const SCRIV_META_FIELDS: readonly { id: keyof BinderMeta; title: string }[] = [
  { id: "location", title: "Location" },
  { id: "storydate", title: "Story date" },
  { id: "chapter", title: "Chapter" },
];

/** A card's stage as a package status: work in progress, the first draft, later drafts as revised, a finished card as done; none without a stage. */
export function scrivStatus(status: unknown): string | null {
  if (typeof status !== "string") return null;
  if (statusIsDone(status)) return "Done";
  const stage = normStatus(status);
  if (stage === "wip") return "In Progress";
  if (stage === "draft1") return "First Draft";
  return stage !== null && /^draft[2-8]$/.test(stage) ? "Revised Draft" : null;
}

/** A new item with every field at its empty value. */
export function binderItem(uuid: string, type: BinderType, title: string, fields: Partial<BinderItem> = {}): BinderItem {
  return {
    uuid,
    type,
    title,
    text: [],
    synopsis: null,
    notes: [],
    compile: true,
    keywords: [],
    status: null,
    label: null,
    icon: null,
    meta: {},
    children: [],
    ...fields,
  };
}

/** Every item of a binder, depth first. */
export function* walkBinder(items: readonly BinderItem[]): Generator<BinderItem> {
  for (const item of items) {
    yield item;
    yield* walkBinder(item.children);
  }
}
