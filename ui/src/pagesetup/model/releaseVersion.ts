// The version rule of the release notice.

/** The first three "."-separated parts as whole numbers; a missing or unreadable part counts as 0. */
export function versionParts(version: string): [number, number, number] {
  const parts = version.split(".");
  const at = (i: number) => {
    const n = Number(parts[i]);
    return Number.isInteger(n) && n >= 0 ? n : 0;
  };
  return [at(0), at(1), at(2)];
}

/** True when `candidate` is newer than `current`: the first part that differs decides. */
export function isNewerVersion(candidate: string, current: string): boolean {
  const a = versionParts(candidate);
  const b = versionParts(current);
  for (let i = 0; i < 3; i++) if (a[i] !== b[i]) return a[i] > b[i];
  return false;
}

/**
 * True when a newer `candidate` leaves `current` unsupported: a larger major
 * or minor part, or a patch two or more ahead (1.11.8 against 1.11.7 is an
 * offer; 1.11.9 and 1.12.0 are required).
 */
export function isRequiredUpdate(candidate: string, current: string): boolean {
  if (!isNewerVersion(candidate, current)) return false;
  const [major, minor, patch] = versionParts(candidate);
  const [curMajor, curMinor, curPatch] = versionParts(current);
  return major > curMajor || minor > curMinor || patch - curPatch >= 2;
}
