// Checks: the eight counts with what each means, then the findings of each
// check with advice; a finding opens its scene.

import { CHECK_IDS, countChecks, kindOf, longGap, objectName, type CheckId, type StoryObject } from "..";
import type { WindowData } from "./windowData";

const CHECKS: Readonly<Record<CheckId, { title: string; bad: string; good: string; advice: string }>> = {
  twoHolders: {
    title: "Two holders at once",
    bad: "changes hands unexplained",
    good: "every hand-over shown",
    advice: "Show how it passed between them: mark the scene Given, Stolen or Found.",
  },
  afterLost: {
    title: "Used after it is lost",
    bad: "back with nothing to find it",
    good: "nothing comes back unseen",
    advice: "Add a scene where it is found or recovered, or change what happens to it.",
  },
  holderAway: {
    title: "Holder not in the scene",
    bad: "used by someone away",
    good: "everyone is there",
    advice: "Add the holder to the scene's characters, or give the object to someone present.",
  },
  twoPlaces: {
    title: "In two places at once",
    bad: "same moment, two places",
    good: "one place at a time",
    advice: "Check the times and places of these scenes; one of them may be a flashback.",
  },
  plant: {
    title: "Out of step with its plant",
    bad: "a plant's scene left off",
    good: "every linked plant agrees",
    advice: "Tag the object on the plant's scene, or move the plant.",
  },
  longGap: {
    title: "Missing for a long stretch",
    bad: "",
    good: "",
    advice: "Remind the reader it exists, or let it be lost on purpose.",
  },
  neverUsed: {
    title: "Set up, never used",
    bad: "shown but never matters",
    good: "every key object acts",
    advice: "Give it a scene where it is used, given, stolen, hidden, lost or destroyed, or lower its importance.",
  },
  beforeSetUp: {
    title: "Used before it is set up",
    bad: "used with no set-up",
    good: "every key object set up",
    advice: "Show the object in an earlier scene before it is used.",
  },
};

export function ChecksTab({
  data,
  objects,
  onOpenScene,
}: {
  data: WindowData;
  objects: readonly StoryObject[];
  onOpenScene(slot: number): void;
}) {
  const shown = new Map(objects.map((o) => [o.id, o]));
  const findings = data.findings.filter((f) => shown.has(f.objectId));
  const counts = countChecks(findings);
  const gap = longGap(data.frame.slots.length, data.frame.empty.filter(Boolean).length);
  const caption = (id: CheckId) =>
    id === "longGap" ? `key objects, ${gap} scenes or more` : counts[id] > 0 ? CHECKS[id].bad : CHECKS[id].good;
  return (
    <div className="qm-objects-checks">
      <div className="qm-objects-counts">
        {CHECK_IDS.map((id) => (
          <div key={id} className="qm-objects-count" data-check={id}>
            <span className="qm-objects-count-n" style={counts[id] > 0 ? { color: "#e0726c" } : undefined}>
              {counts[id]}
            </span>
            <span className="qm-objects-count-title">{CHECKS[id].title}</span>
            <span className="qm-objects-count-caption">{caption(id)}</span>
          </div>
        ))}
      </div>
      {CHECK_IDS.filter((id) => counts[id] > 0).map((id) => (
        <section key={id} className="qm-objects-check" data-check={id}>
          <h3>{CHECKS[id].title}</h3>
          <p className="qm-objects-advice">{CHECKS[id].advice}</p>
          <ul>
            {findings
              .filter((f) => f.check === id)
              .map((f, i) => {
                const o = shown.get(f.objectId)!;
                return (
                  <li key={i}>
                    <button type="button" className="qm-objects-finding" title="Open this scene" onClick={() => onOpenScene(f.slot)}>
                      <strong>{objectName(o)}</strong>
                      <span className="qm-objects-kind">{kindOf(o.kind).label}</span>
                      <span className="qm-objects-finding-text">{f.text}</span>
                      <span className="qm-objects-tag">{f.tag}</span>
                    </button>
                  </li>
                );
              })}
          </ul>
        </section>
      ))}
    </div>
  );
}
