// Moving a whole track to the place of another, with everything on its slots:
// cards, stacks, its title, its own height and whether it is collapsed.

import { ORPHAN_SCENES, permuteScope, tracksOf, type PageScope, type Track, type TrackKey } from "../../model";

/** Titled tracks other than Orphan Scenes are the ones that move. */
export function isMovableTrack(track: Pick<Track, "title">): boolean {
  return track.title !== null && track.title !== ORPHAN_SCENES;
}

/** The track `from` put where the track `to` stands (after it when moving down, before it when moving up); else the scope unchanged. */
export function moveTrackTo(scope: PageScope, from: TrackKey, to: TrackKey): PageScope {
  const tracks = tracksOf(scope.board);
  const at = tracks.findIndex((t) => t.heightKey === to);
  const source = tracks.find((t) => t.heightKey === from);
  if (!source || at < 0 || from === to || !isMovableTrack(source) || !isMovableTrack(tracks[at])) return scope;
  const rest = tracks.filter((t) => t !== source);
  rest.splice(at, 0, source);
  return permuteScope(
    scope,
    rest.flatMap((t) => t.slots),
    { actMarkers: "carry" },
  );
}
