// What the script import summary says before anything is built: its rows,
// the notes on what was left out or brought in another form, and its footer.

import type { ParsedScript } from "./scriptModel";
import type { ScriptPlan } from "./scriptPlan";

export interface SummaryRow {
  label: string;
  value: string;
}

export interface ScriptSummaryText {
  heading: string;
  /** The chosen file's name, under the heading. */
  fileName: string;
  rows: SummaryRow[];
  notes: string[];
  footer: string;
  build: string;
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** The summary of a planned script read from `fileName`. */
export function scriptSummary(
  plan: ScriptPlan,
  script: Pick<ParsedScript, "notes" | "dual" | "other">,
  fileName: string,
): ScriptSummaryText {
  const rows: SummaryRow[] = [
    { label: "Board", value: plan.name },
    { label: "Cards", value: `${plural(plan.cards.length, "card", "cards")}, one for each scene heading` },
    { label: "Characters", value: plan.characters.length ? `${plan.characters.length}, from who speaks` : "None found" },
    { label: "Locations", value: plan.places.length ? `${plan.places.length}, from the scene headings` : "None found" },
    { label: "Acts", value: plan.actLabels?.length ? plan.actLabels.join(", ") : "Three even acts" },
  ];
  if (plan.author.trim() !== "") rows.push({ label: "Written by", value: plan.author });
  if (plan.paper) rows.push({ label: "Paper", value: plan.paper === "a4" ? "A4" : "US Letter" });
  const notes: string[] = [];
  if (script.notes > 0) notes.push(`${plural(script.notes, "note", "notes")} and hidden text left out.`);
  if (script.dual > 0)
    notes.push(`${script.dual} dual dialogue passage${script.dual > 1 ? "s" : ""} brought in one speech after the other.`);
  if (script.other > 0)
    notes.push(`${plural(script.other, "line", "lines")} in a form the app has no element for, brought in as Action or Dialogue.`);
  return {
    heading: "Import Script",
    fileName,
    rows,
    notes,
    footer: "This sets everything up as a new project. Any project you have open will close, and its saved file isn't changed.",
    build: "Build Project",
  };
}
