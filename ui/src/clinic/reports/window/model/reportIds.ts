// The reports of the window: their ids in rail order, rail labels, titles
// and groups, and the rule that turns any asked-for id into one of them.

export const REPORT_ORDER = [
  "health",
  "experience",
  "chars",
  "dialogue",
  "threads",
  "reader-debt",
  "relationships",
  "gravity",
  "craft",
  "sensory",
  "structure",
  "chapters",
  "locations",
  "chronology",
  "progress",
  "record",
  "dossier",
  "diff",
] as const;

export type ReportId = (typeof REPORT_ORDER)[number];

export type ReportGroup = "Overview" | "Craft" | "Story analysis" | "Manuscript" | "Authorship" | "Export";

export interface ReportMeta {
  readonly id: ReportId;
  readonly rail: string;
  readonly title: string;
  readonly group: ReportGroup;
}

const META: Readonly<Record<ReportId, Omit<ReportMeta, "id">>> = {
  health: { rail: "Story Health", title: "Story Health", group: "Overview" },
  experience: { rail: "Reader Experience", title: "Reader Experience", group: "Craft" },
  chars: { rail: "Character Presence", title: "Character Presence & POV", group: "Craft" },
  dialogue: { rail: "Dialogue", title: "Dialogue", group: "Craft" },
  threads: { rail: "Plot Threads", title: "Plot Threads", group: "Craft" },
  "reader-debt": { rail: "Reader Debt", title: "Reader Debt", group: "Story analysis" },
  relationships: { rail: "Undramatised Relationships", title: "Undramatised Relationships", group: "Story analysis" },
  gravity: { rail: "Character Gravity", title: "Character Gravity & Absence", group: "Story analysis" },
  craft: { rail: "Craft Deployment", title: "Craft Deployment", group: "Story analysis" },
  sensory: { rail: "Sensory Signature", title: "Sensory Signature", group: "Story analysis" },
  structure: { rail: "Structure vs Template", title: "Structure vs Template", group: "Story analysis" },
  chapters: { rail: "Chapters & Words", title: "Chapters & Word Count", group: "Manuscript" },
  locations: { rail: "Location Usage", title: "Location Usage", group: "Manuscript" },
  chronology: { rail: "Story Chronology", title: "Story Chronology", group: "Manuscript" },
  progress: { rail: "Draft Progress", title: "Draft Progress", group: "Manuscript" },
  record: { rail: "Writing Record", title: "Writing Record", group: "Authorship" },
  dossier: { rail: "Development Dossier", title: "Development Dossier", group: "Export" },
  diff: { rail: "Draft Comparison", title: "Draft Comparison", group: "Export" },
};

/** Every report in rail order. */
export const REPORTS: readonly ReportMeta[] = REPORT_ORDER.map((id) => ({ id, ...META[id] }));

/** The report an asked-for id opens: itself when it is a report, else Story Health. */
export function resolveReportId(id: unknown): ReportId {
  return typeof id === "string" && (REPORT_ORDER as readonly string[]).includes(id) ? (id as ReportId) : "health";
}

/** The report's rail entry and title. */
export function reportMeta(id: ReportId): ReportMeta {
  return { id, ...META[id] };
}

/** The rail's groups in order, each with its reports. */
export function railGroups(): { group: ReportGroup; reports: ReportMeta[] }[] {
  const out: { group: ReportGroup; reports: ReportMeta[] }[] = [];
  for (const r of REPORTS) {
    const last = out[out.length - 1];
    if (last && last.group === r.group) last.reports.push(r);
    else out.push({ group: r.group, reports: [r] });
  }
  return out;
}
