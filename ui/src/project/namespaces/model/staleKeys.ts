// Which browser-storage keys belong to no open project. Browser storage is
// small and shared by every window, so keys of projects that are not open
// are swept whenever a project is opened or closed; their side files stay.

import { isSafeId } from "../../../kit/ids";

const PROJECT_KEY_PATTERN = /^(qm-[a-z0-9-]+-v\d+-.+|pp_v1_.+|history_v1_.+)$/;
const PHOTO_PREFIXES = ["qm-slotphotos-v1-", "qm-stackphotos-v1-"];

/** The per-project keys among `keys` that mention neither the namespace (when there is one) nor any board id. */
export function otherProjectKeys(keys: readonly string[], ns: string, boardIds: readonly string[]): string[] {
  const marks = boardIds.filter((b) => isSafeId(b));
  if (isSafeId(ns)) marks.push(ns);
  return keys.filter((k) => PROJECT_KEY_PATTERN.test(k) && !marks.some((m) => k.includes(m)));
}

/** The slot and stack photo keys among `keys` that belong to none of the boards; none when no board is given. */
export function otherBoardPhotoKeys(keys: readonly string[], boardIds: readonly string[]): string[] {
  const boards = boardIds.filter((b) => isSafeId(b));
  if (boards.length === 0) return [];
  return keys.filter((k) => {
    const prefix = PHOTO_PREFIXES.find((p) => k.startsWith(p));
    if (!prefix) return false;
    const rest = k.slice(prefix.length);
    return !boards.some((b) => rest === b || rest.endsWith(`-${b}`));
  });
}
