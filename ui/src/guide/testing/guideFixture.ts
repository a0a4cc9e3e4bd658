// Small guide content for tests, built from a few words per step.

import type { Guide, GuideGroup, GuideStep } from "../model";

/** A step "sNN" with its text. */
export function step(n: number, text: string, extra: Partial<GuideStep> = {}): GuideStep {
  return { id: `s${String(n).padStart(2, "0")}`, text, ...extra };
}

/** A guide with the given steps. */
export function guide(id: string, title: string, steps: readonly GuideStep[], extra: Partial<Guide> = {}): Guide {
  return { id, title, summary: `About ${title.toLowerCase()}.`, example: "Any project.", steps, ...extra };
}

/** Two groups, three guides. */
export function smallContent(): GuideGroup[] {
  return [
    {
      id: "start",
      label: "Start here",
      guides: [
        guide("tour", "Overview of the platform", [step(1, "The board fills the window."), step(2, "The **Card Dock** waits below.")]),
        guide("reports", "Reading your story's reports", [
          step(1, "Open the reports."),
          step(2, "Read them.", { beside: true }),
          step(3, "Compare two drafts.", { beside: true, noPicture: true }),
          step(4, "Open **Story Health** for the overview."),
        ]),
      ],
    },
    {
      id: "writing",
      label: "Writing",
      guides: [guide("beat-writer", "The Beat Writer toolbar", [step(1, "Press `Esc` to close the **Beat Writer**.")])],
    },
  ];
}
