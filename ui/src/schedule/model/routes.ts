// The routes from a finished draft to readers: each kind's texts and the
// steps a route starts with.

import type { RouteKind, RouteStep } from "./scheduleRecord";

interface RouteKindMeta {
  label: string;
  endLabel: string;
  blurb: string;
  start: string;
  /** id, label, who, days. */
  steps: readonly (readonly [string, string, "yours" | "waiting", number])[];
}

export const ROUTE_META: Readonly<Record<RouteKind, RouteKindMeta>> = {
  self: {
    label: "Self-publishing",
    endLabel: "Published",
    blurb: "Revisions, beta readers, editing, cover, formatting and launch.",
    start: "Start the self-publishing route",
    steps: [
      ["rev", "Revision passes", "yours", 28],
      ["beta", "Beta readers", "waiting", 28],
      ["dev", "Developmental edit", "waiting", 35],
      ["rev2", "Revise from the edit", "yours", 21],
      ["copy", "Copyedit", "waiting", 21],
      ["cover", "Cover", "waiting", 28],
      ["proof", "Proofread", "waiting", 14],
      ["format", "Formatting and Compile", "yours", 7],
      ["meta", "Metadata and ISBN", "yours", 3],
      ["arc", "Advance copies", "waiting", 28],
      ["launch", "Launch", "yours", 1],
    ],
  },
  traditional: {
    label: "Traditional",
    endLabel: "Querying ends",
    blurb: "Revisions, beta readers, a query letter and synopsis, then querying agents.",
    start: "Start the traditional route",
    steps: [
      ["rev", "Revision passes", "yours", 28],
      ["beta", "Beta readers", "waiting", 28],
      ["rev2", "Revise from feedback", "yours", 21],
      ["query", "Query letter and synopsis", "yours", 10],
      ["querying", "Querying agents", "waiting", 90],
    ],
  },
  "screen-comp": {
    label: "Competitions",
    endLabel: "Results due",
    blurb: "Rewrites, notes from readers, a polish, your logline and one-pager, then competitions and fellowships.",
    start: "Start the competitions route",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["notes", "Notes from readers", "waiting", 21],
      ["polish", "Polish", "yours", 14],
      ["pack", "Logline, synopsis and one-pager", "yours", 5],
      ["enter", "Competitions and fellowships", "waiting", 120],
    ],
  },
  "screen-rep": {
    label: "Representation",
    endLabel: "Querying ends",
    blurb: "Rewrites, a table read, a polish, then querying managers and agents.",
    start: "Start the representation route",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["read", "Table read", "waiting", 7],
      ["polish", "Polish", "yours", 14],
      ["pack", "Query letter, logline and one-pager", "yours", 7],
      ["querying", "Querying managers and agents", "waiting", 90],
    ],
  },
  "screen-make": {
    label: "Make it yourself",
    endLabel: "Festival run ends",
    blurb: "Rewrites, a locked shooting script, budget and schedule, casting and crew, the shoot, post-production and festivals.",
    start: "Start making it yourself",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["lock", "Lock the shooting script", "yours", 7],
      ["budget", "Budget and schedule", "yours", 14],
      ["crew", "Casting and crew", "waiting", 30],
      ["shoot", "Shoot", "yours", 14],
      ["post", "Post-production", "waiting", 60],
      ["fest", "Festival submissions", "waiting", 120],
    ],
  },
  "play-submit": {
    label: "Theatre submissions",
    endLabel: "Submissions done",
    blurb: "Rewrites, a reading with actors, a polish, a submission pack, then theatres and new-writing schemes.",
    start: "Start the submissions route",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["read", "Reading with actors", "waiting", 7],
      ["polish", "Polish", "yours", 14],
      ["pack", "Submission pack: synopsis, character breakdown, sample scenes", "yours", 5],
      ["submit", "Theatres and new-writing schemes", "waiting", 120],
    ],
  },
  "play-develop": {
    label: "Readings",
    endLabel: "Final draft",
    blurb: "Rewrites, a staged reading, rewrites from it, a workshop, then the final draft.",
    start: "Start the readings route",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["staged", "Staged reading", "waiting", 30],
      ["rev2", "Rewrites from the reading", "yours", 21],
      ["workshop", "Workshop", "waiting", 30],
      ["final", "Final draft", "yours", 14],
    ],
  },
  "play-produce": {
    label: "Self-produce",
    endLabel: "Last performance",
    blurb: "Rewrites, a venue or festival application, casting, rehearsals and the run.",
    start: "Start self-producing",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["venue", "Venue or festival application", "waiting", 60],
      ["cast", "Casting", "waiting", 21],
      ["rehearse", "Rehearsals", "yours", 28],
      ["run", "Performances", "yours", 14],
    ],
  },
  script: {
    label: "Script",
    endLabel: "Submissions done",
    blurb: "Rewrites, a table read, a polish, then submissions and competitions.",
    start: "Start the script route",
    steps: [
      ["rev", "Rewrites", "yours", 21],
      ["read", "Table read", "waiting", 7],
      ["rev2", "Polish", "yours", 14],
      ["submit", "Submissions and competitions", "waiting", 60],
    ],
  },
};

export const ROUTE_KINDS = Object.keys(ROUTE_META) as RouteKind[];

/** The steps a new route of `kind` starts with, none done. */
export function routeTemplate(kind: RouteKind): RouteStep[] {
  return ROUTE_META[kind].steps.map(([id, label, who, days]) => ({ id, label, who, days, done: false }));
}

/** The route kinds offered for a project, by how its non-backstage books are counted: the first is preselected. */
export function routesOffered(books: readonly { backstage: boolean; pages: { form: "play" | "screen" } | null }[]): RouteKind[] {
  const onStage = books.filter((b) => !b.backstage);
  if (!onStage.some((b) => b.pages)) return ["self", "traditional"];
  if (onStage.some((b) => b.pages?.form === "play")) return ["play-submit", "play-develop", "play-produce"];
  return ["screen-comp", "screen-rep", "screen-make"];
}
