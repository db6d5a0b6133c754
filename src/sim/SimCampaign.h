#pragma once

// The simulated player's share of the campaign beside the main line's
// fights and the elite line's (SimModes.h): the chapter chests its stars
// open, and the equipment grades the elite line's scrolls pay for.
namespace sim {

// Claims every chest of both lines whose stars are reached.
void claimCampaignChests(int playerId);

// Raises every piece of the hero's equipment a grade while the materials
// and the silver last.
void gradeAllEquipment(int cardId, int playerId);

}  // namespace sim
