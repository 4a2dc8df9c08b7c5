function outputs = nwtest_memory_caps(lines, address_cap)
%NWTEST_MEMORY_CAPS Run code in child sessions under each memory cap that binds here.
%   outputs = nwtest_memory_caps(lines, address_cap) runs the code lines (nwtest_child) twice:
%   under an address-space cap of address_cap bytes, and in a 2 GiB memory cgroup with the address
%   space left wide (64 GiB), so that only the cgroup's limit binds. It asserts that each child
%   exited normally and gives what each printed, for the caller to compare. A child that cannot
%   run here is left out with a printed reason: the address-space cap under AddressSanitizer
%   (whose address space has no cap), the cgroup where no memory cgroup can be made.
  outputs = {};
  if isempty(strfind(getenv('LD_PRELOAD'), 'asan'))
    [status, output] = nwtest_child(lines, 'AddressCap', address_cap);
    assert(status == 0, 'exit %d under the address-space cap: %s', status, output);
    outputs{end + 1} = output;
  else
    printf('skipped the address-space cap: it does not hold under AddressSanitizer\n');
  end
  try
    [status, output] = nwtest_child(lines, 'Cgroup', 2 * 2^30, 'AddressCap', 64 * 2^30);
  catch err
    if ~strcmp(err.identifier, 'nwtest:nocgroup')
      rethrow(err);
    end
    printf('skipped the memory cgroup: %s\n', err.message);
    return;
  end
  assert(status == 0, 'exit %d in the memory cgroup: %s', status, output);
  outputs{end + 1} = output;
end
