// The Story Questions, Plants & Payoffs and Story Knowledge panels of the
// Dashboard: each arc's name and status, and a new arc; the whole list goes
// back to the planner once the writer pauses.

import { ARC_KIND_META, arcStatusLabel, newArcRecord, type ArcKind } from "../../../clinic/arcs";
import type { ArcRecord, DashboardState } from "../../../schedule";
import { AddName } from "./AddName";
import { DraftInput } from "./DraftText";
import type { DashboardFormProps } from "./formTypes";
import { useLaterSend } from "./useLaterSend";

const KIND: Record<
  ArcKind,
  {
    title: string;
    key: "storyQuestions" | "plantPayoffs" | "knowledgeItems";
    type: "sq-update" | "pp-update" | "kn-update";
    add: string;
    empty: string;
  }
> = {
  sq: { title: "Story Questions", key: "storyQuestions", type: "sq-update", add: "Ask a new question", empty: "No story questions yet." },
  pp: { title: "Plants & Payoffs", key: "plantPayoffs", type: "pp-update", add: "Name a new plant", empty: "No plants yet." },
  kn: {
    title: "Story Knowledge",
    key: "knowledgeItems",
    type: "kn-update",
    add: "Name a new piece of knowledge",
    empty: "No story knowledge yet.",
  },
};

const nameField = (kind: ArcKind) => (kind === "sq" ? "text" : "name");

export function ArcListForm({ link, kind }: DashboardFormProps & { kind: ArcKind }) {
  const k = KIND[kind];
  const later = useLaterSend(link.send);
  const list = link.state[k.key];
  const statuses = ["open", ARC_KIND_META[kind].closedStatus, "dropped"];

  const replace = (next: ArcRecord[], at: "now" | "later") => {
    const change = (s: DashboardState) => ({ ...s, [k.key]: next });
    const message = { type: k.type, payload: next } as const;
    link.change(change);
    later(k.type, message, at);
  };
  const patch = (i: number, fields: Record<string, unknown>, at: "now" | "later") =>
    replace(
      list.map((a, j) => (j === i ? { ...a, ...fields } : a)),
      at,
    );

  return (
    <section className="qm-dash-form" aria-label={k.title}>
      <header className="qm-dash-panel-head">
        <h2>{k.title}</h2>
      </header>
      <AddName
        label={k.add}
        placeholder={k.add}
        onAdd={(name) => replace([...list, newArcRecord(kind, { origin: "panel", name, boardId: null }) as ArcRecord], "now")}
      />
      {list.length === 0 ? <p className="qm-dash-empty">{k.empty}</p> : null}
      <ul className="qm-dash-entries">
        {list.map((arc, i) => {
          const name = arc[nameField(kind)];
          const status = typeof arc.status === "string" ? arc.status : "open";
          return (
            <li key={arc.id} className={status === "open" ? undefined : "qm-dash-arc-closed"}>
              <DraftInput
                aria-label={`${k.title}: ${typeof name === "string" && name ? name : ARC_KIND_META[kind].untitled}`}
                value={typeof name === "string" ? name : ""}
                placeholder={ARC_KIND_META[kind].untitled}
                onText={(text) => patch(i, { [nameField(kind)]: text }, "later")}
              />
              <select aria-label="Status" value={status} onChange={(e) => patch(i, { status: e.target.value }, "now")}>
                {statuses.map((st) => (
                  <option key={st} value={st}>
                    {arcStatusLabel(kind, st)}
                  </option>
                ))}
              </select>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
