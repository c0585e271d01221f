// The address of the sandbox's wallet, which owns the minted NFTs.
module.exports = { PLAYER_ADDRESS: '0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed' };
