// The packs the build brings are embedded among the application's assets
// and served from the page's own origin, in the shape of the service's
// answer ({pack, sha256} and, for names, version). The shell checks them
// against the key of this build before anything in them is used.

export type BundledPackName = "cards" | "names";

/** The build's own pack answer; rejects when it cannot be read. */
export async function fetchBundledPack(name: BundledPackName): Promise<unknown> {
  const res = await fetch(`/packs/${name}.json`);
  if (!res.ok) throw new Error(`bundled ${name} pack HTTP ${res.status}`);
  return res.json();
}
