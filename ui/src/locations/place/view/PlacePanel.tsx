// The selected location in the map's side panel: its picture, name and
// counts, where it lies, the routes from it, the scenes set there, the plot
// threads on them and the characters who were there.

import { useState } from "react";
import { worldOfLocation, worldsOf } from "../../model";
import { needsGetStarted, routesFrom } from "../model";
import { GetStarted } from "./GetStarted";
import { PlaceHead } from "./PlaceHead";
import { PlaceSetting } from "./PlaceSetting";
import { PlaceCharactersSection, PlaceScenesSection, PlaceThreadsSection } from "./PlaceStorySections";
import { RouteSection } from "./RouteSection";
import type { PlacePanelProps } from "./placePanelProps";
import "./placePanel.css";

export function PlacePanel(props: PlacePanelProps) {
  const { name, map, world, story } = props;
  const [formOpen, setFormOpen] = useState(false);
  const others = props.locations.filter((n) => n !== name && worldOfLocation(map, n).id === world.id);
  const elsewhere = worldsOf(map)
    .filter((w) => w.id !== world.id)
    .map((w) => ({ world: w, names: props.locations.filter((n) => n !== name && worldOfLocation(map, n).id === w.id) }))
    .filter((g) => g.names.length > 0);
  const counts = {
    routes: routesFrom(map, name).length,
    scenes: story.scenes.length,
    unplaced: story.unplaced.length,
    characters: story.characters.length,
    threads: story.threads.length,
  };
  const sectionProps = { ...props, others, elsewhere, formOpen, onForm: setFormOpen };
  return (
    <div className="qm-locmap-place" data-location={name}>
      <PlaceHead {...props} scenes={counts.scenes} characters={counts.characters} />
      <PlaceSetting {...props} />
      {needsGetStarted(counts) ? (
        <GetStarted {...sectionProps} />
      ) : (
        <>
          <RouteSection {...sectionProps} />
          <PlaceScenesSection {...props} />
          <PlaceThreadsSection {...props} />
          <PlaceCharactersSection {...props} />
        </>
      )}
    </div>
  );
}
