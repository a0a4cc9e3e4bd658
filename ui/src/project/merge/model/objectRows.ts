// A story object in words for the merge's comparison: its rows, all of them
// for the writer's side, only those that differ for the collaborator's.

import { isPlainObject } from "../../../kit/json";
import { listOf, mapOf, type Rec } from "./mergeContext";
import { counted } from "./mergeTexts";

const KIND_LABELS: Record<string, string> = {
  document: "Document",
  key: "Key or code",
  weapon: "Weapon",
  clothing: "Clothing or jewellery",
  money: "Money or valuables",
  liquid: "Liquid",
  food: "Food or medicine",
  container: "Container",
  vehicle: "Vehicle",
  device: "Device or technology",
  magic: "Magic item",
  relic: "Relic, heirloom or evidence",
  other: "Other",
};
const TIER_LABELS: Record<string, string> = { key: "Key object", supporting: "Supporting", background: "Background" };

interface ObjectRow {
  label: string | null;
  text: string;
}

const texts = (v: unknown): string[] => listOf(v).filter((t): t is string => typeof t === "string" && t.trim() !== "");
const entryTexts = (v: unknown): string =>
  listOf(v)
    .filter(isPlainObject)
    .map((e) => (typeof e.text === "string" ? e.text.trim() : ""))
    .filter((t) => t !== "")
    .join("\n");

function stepText(step: unknown): string {
  if (!isPlainObject(step)) return "";
  return [step.event, step.holder, step.note].filter((p): p is string => typeof p === "string" && p.trim() !== "").join(", ");
}

function rowsOf(obj: Rec): ObjectRow[] {
  const kind = typeof obj.kind === "string" && KIND_LABELS[obj.kind] ? KIND_LABELS[obj.kind] : KIND_LABELS.other;
  const tier = TIER_LABELS[typeof obj.tier === "string" ? obj.tier : "supporting"] ?? TIER_LABELS.supporting;
  const steps = Object.values(mapOf(obj, "steps"));
  const busy = steps.filter((s) => stepText(s) !== "").length;
  const scenes = texts(obj.cardUids).length;
  return [
    { label: null, text: [kind, tier, ...texts(obj.roles)].join(" · ") },
    { label: "Also called", text: texts(obj.aka).join(", ") },
    { label: "Description", text: typeof obj.description === "string" ? obj.description.trim() : "" },
    {
      label: "Details",
      text: Object.values(mapOf(obj, "details"))
        .filter((v): v is string => typeof v === "string" && v.trim() !== "")
        .join("\n"),
    },
    { label: "Facts", text: entryTexts(obj.facts) },
    { label: "History", text: entryTexts(obj.history) },
    { label: null, text: `On ${counted(scenes, "scene")}${busy > 0 ? `, ${busy} with something happening` : ""}` },
    {
      label: "In its scenes",
      text: steps
        .map(stepText)
        .filter((t) => t !== "")
        .join("\n"),
    },
  ];
}

const shown = (row: ObjectRow, text: string): string => (row.label === null ? text : `${row.label}: ${text}`);

/** The writer's object: every row with something in it but the scenes' steps. */
export function yourObjectLines(obj: Rec): string[] {
  return rowsOf(obj)
    .filter((r) => r.label !== "In its scenes" && r.text !== "")
    .flatMap((r) => shown(r, r.text).split("\n"));
}

/** The collaborator's object: only what differs from the writer's, its new name first. */
export function theirObjectLines(theirs: Rec, mine: Rec | null): string[] {
  const mineRows = mine ? rowsOf(mine) : [];
  const out: string[] = [];
  if (mine && theirs.name !== mine.name) out.push(`Called ${typeof theirs.name === "string" ? theirs.name.trim() : ""}`);
  rowsOf(theirs).forEach((row, i) => {
    if (mineRows[i]?.text === row.text) return;
    out.push(...shown(row, row.text === "" ? "none" : row.text).split("\n"));
  });
  return out.length > 0 ? out : ["The same in words (a photo or reference picture differs)"];
}
