// The toolbar while no project is open: every control that needs a project
// is dimmed or disabled, and the board and track buttons start a new one.

import { PlannerToolbar } from "../toolbar/view/PlannerToolbar";
import { EMPTY_TOOLBAR_FACTS } from "../toolbar/model/toolbarLayout";
import { usePanelHost } from "../toolbar/view/usePanelHost";

/** The Welcome state's toolbar; `onNewProject` is what the board and Tracks buttons do. */
export function WelcomeBar({ onNewProject }: { onNewProject(): void }) {
  const host = usePanelHost();
  const none = () => {};
  return (
    <PlannerToolbar
      hasProject={false}
      viewMode="develop"
      onViewMode={none}
      groupLabel="Chapters"
      chapterCount={0}
      arcsOutOfOrder={0}
      onOpenReporting={none}
      board={{ position: 1, boardsCount: 1, name: "Board", backstage: false }}
      onBoardButton={none}
      onNewBlankBoard={onNewProject}
      tracksLabel="Track"
      hasTracks={false}
      onTracksPopover={none}
      onAddTrack={none}
      starterOpen={false}
      onToggleStarter={none}
      cardView={{ height: "tall", stacked: false }}
      onCardView={none}
      glance={false}
      onToggleGlance={none}
      waveform={false}
      onToggleWaveform={none}
      host={host}
      facts={EMPTY_TOOLBAR_FACTS}
    />
  );
}
