// The guide page follows its location hash, "#<guide id>[/<step id>]".

import type { Guide, GuideGroup } from "./guideRecords";

/** What a hash points at: a guide (the first one for an unknown id) and, when named and present, one of its steps. */
export interface GuidePlace {
  readonly guide: Guide;
  readonly stepId: string | null;
}

/** Every guide in reading order. */
export function allGuides(groups: readonly GuideGroup[]): Guide[] {
  return groups.flatMap((g) => g.guides);
}

/** The place a hash (with or without its "#") names. */
export function placeOfHash(groups: readonly GuideGroup[], hash: string): GuidePlace {
  const guides = allGuides(groups);
  if (guides.length === 0) throw new Error("the guide has no content");
  const [guideId = "", stepId = ""] = decodeHash(hash).split("/");
  const guide = guides.find((g) => g.id === guideId);
  if (!guide) return { guide: guides[0], stepId: null };
  return { guide, stepId: guide.steps.some((s) => s.id === stepId) ? stepId : null };
}

function decodeHash(hash: string): string {
  const bare = hash.replace(/^#/, "");
  try {
    return decodeURIComponent(bare);
  } catch {
    return bare;
  }
}

/** The hash of a guide or of one of its steps. */
export function hashOf(guideId: string, stepId?: string | null): string {
  return stepId ? `#${guideId}/${stepId}` : `#${guideId}`;
}

/** What the foot of an article offers: the guide after this one, and the group label when it starts another group. */
export interface NextGuide {
  readonly guide: Guide;
  /** "Next" or "Next, in <group label>". */
  readonly heading: string;
}

/** The guide after `guideId`, or null for the last one. */
export function nextGuideOf(groups: readonly GuideGroup[], guideId: string): NextGuide | null {
  const placed = groups.flatMap((group) => group.guides.map((guide) => ({ group, guide })));
  const at = placed.findIndex((p) => p.guide.id === guideId);
  if (at < 0 || at + 1 >= placed.length) return null;
  const next = placed[at + 1];
  return { guide: next.guide, heading: next.group === placed[at].group ? "Next" : `Next, in ${next.group.label}` };
}
