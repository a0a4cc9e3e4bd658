// The How-to Guide's content as data: groups of guides, each a numbered list
// of steps whose texts carry a small markup (see markup.ts).

/** One step of a guide. */
export interface GuideStep {
  /** "s" and two digits; a step added later may carry a higher number in an earlier place. */
  readonly id: string;
  readonly text: string;
  /** The step has no screenshot. */
  readonly noPicture?: true;
  /** The screenshot stands beside the text rather than below it. */
  readonly beside?: true;
}

/** One guide: a task walked through in steps. */
export interface Guide {
  /** Kebab-case, also the folder of its screenshots. */
  readonly id: string;
  readonly title: string;
  /** One sentence. */
  readonly summary: string;
  /** What the guide works on and how to open it. */
  readonly example: string;
  readonly intro?: string;
  /** Interface names whose icon differs from the default in this guide. */
  readonly icons?: Readonly<Record<string, string>>;
  readonly steps: readonly GuideStep[];
}

/** A group of guides in the sidebar. */
export interface GuideGroup {
  readonly id: string;
  readonly label: string;
  readonly guides: readonly Guide[];
}

/** Where a screenshot of a step is served from. */
export function stepPicturePath(guideId: string, stepId: string): string {
  return `/guide/${guideId}/${stepId}.webp`;
}
