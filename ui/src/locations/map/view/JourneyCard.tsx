// A journey the story makes with no route yet: who travels, and the two
// ways to answer it.

import { travellersLine, type SuggestedJourney } from "../model";

export interface JourneyCardProps {
  journey: SuggestedJourney;
  arrivalLabel: string | null;
  onAddRoute(): void;
  onNotARoute(): void;
}

export function JourneyCard({ journey, arrivalLabel, onAddRoute, onNotARoute }: JourneyCardProps) {
  return (
    <div className="qm-locmap-journey" data-pair={`${journey.a}|${journey.b}`}>
      <strong>
        {journey.a} to {journey.b}
      </strong>
      <p>{travellersLine(journey.chars, arrivalLabel)}</p>
      <div className="qm-locmap-row">
        <button type="button" className="qm-button" onClick={onAddRoute}>
          Add route
        </button>
        <button
          type="button"
          className="qm-button"
          title="They get there without a journey worth mapping: stop suggesting it"
          onClick={onNotARoute}
        >
          Not a route
        </button>
      </div>
    </div>
  );
}
